// Recording stand-ins for the windows: messages with scripted answers, drawn primitives as data.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Piattaforma.h"
#include "base/Primitive.h"

namespace vilmor::prova {

struct MessaggioVisto {
    std::string Testo;
    IconaMsg Icona;
    PulsantiMsg Pulsanti;
    std::string Titolo;
    // Stays empty for messages shown through Mostra; MostraConPredefinito calls Mostra and then
    // fills it in on the entry that call just added.
    std::optional<RispostaMsg> Predefinita;  // the button Enter presses, when the caller named it
};

// A question (Yes/No buttons) takes the next scripted answer; one without an answer fails the test.
class MessaggiRegistrati : public Messaggi {
public:
    // Every message shown, in order, including plain Ok notices that take no scripted answer.
    std::vector<MessaggioVisto> Visti;
    // Answers are taken from the front, one per message whose buttons are not a lone Ok, so the
    // queue must list them in the order the questions come.
    std::deque<RispostaMsg> Risposte;
    // An Ok-only message returns Ok and leaves the queue alone. An empty queue fails the test and
    // answers Annulla for Ok/Cancel buttons, No otherwise, so the code under test can still go on.
    RispostaMsg Mostra(const std::string& testo, IconaMsg icona, PulsantiMsg pulsanti,
                       const std::string& titolo) override;
    RispostaMsg MostraConPredefinito(const std::string& testo, IconaMsg icona, PulsantiMsg pulsanti,
                                     const std::string& titolo, RispostaMsg predefinita) override;
};

// One recorded drawing call: its name, its numeric arguments widened to double in argument order,
// and the text for the calls that take one.
struct ChiamataVideo {
    std::string Op;  // "Pulisci", "Linea", "TestoRuotato", ...
    std::vector<double> Num;
    std::string Testo;
};

class VideoRegistrato : public SuperficieVideo {
public:
    // Calls in the order they were made. Nothing clears them but the test itself, as the dimension
    // bench does before its checks.
    std::vector<ChiamataVideo> Chiamate;
    // The surface size reported to the code under test, 800 x 600 unless a test sets other values.
    int L = 800, H = 600;
    // Starts at 0 until ColorePrimoPiano is called, and keeps the last colour set so PrimoPiano
    // can read it back.
    int32_t Primo = 0;
    void Pulisci() override { Chiamate.push_back({"Pulisci", {}, {}}); }
    void PuntatoreAttesa(bool a) override { Chiamate.push_back({"PuntatoreAttesa", {double(a)}, {}}); }
    void ColoreTesto(int32_t c) override { Chiamate.push_back({"ColoreTesto", {double(c)}, {}}); }
    void ColoreSfondo(int32_t c) override { Chiamate.push_back({"ColoreSfondo", {double(c)}, {}}); }
    void ColorePrimoPiano(int32_t c) override {
        Primo = c;
        Chiamate.push_back({"ColorePrimoPiano", {double(c)}, {}});
    }
    // Reading the colour is not recorded as a call; only setting it is.
    int32_t PrimoPiano() const override { return Primo; }
    void DisegnoPersistente(bool a) override { Chiamate.push_back({"DisegnoPersistente", {double(a)}, {}}); }
    int Larghezza() const override { return L; }
    int Altezza() const override { return H; }
    void LineaPalette(int x1, int y1, int x2, int y2, int c) override {
        Chiamate.push_back({"LineaPalette", {double(x1), double(y1), double(x2), double(y2), double(c)}, {}});
    }
    void RettangoloPieno(int x1, int y1, int x2, int y2, int c) override {
        Chiamate.push_back({"RettangoloPieno", {double(x1), double(y1), double(x2), double(y2), double(c)}, {}});
    }
    void Linea(float x1, float y1, float x2, float y2, int32_t rgb, bool p) override {
        Chiamate.push_back({"Linea", {x1, y1, x2, y2, double(rgb), double(p)}, {}});
    }
    void Cerchio(float x, float y, float r, int32_t rgb, bool p) override {
        Chiamate.push_back({"Cerchio", {x, y, r, double(rgb), double(p)}, {}});
    }
    // Num holds the colour first, then X and Y of each point, so a triangle gives 1 + 3 × 2 = 7
    // numbers.
    void PoligonoPieno(const std::vector<Punto>& pts, int32_t rgb) override {
        ChiamataVideo c{"PoligonoPieno", {double(rgb)}, {}};
        for (auto& p : pts) {
            c.Num.push_back(p.X);
            c.Num.push_back(p.Y);
        }
        Chiamate.push_back(c);
    }
    // Num holds x, y, h, w and the angle in that order; the string goes in Testo.
    void TestoRuotato(int x, int y, int h, int w, int a, const std::string& t) override {
        Chiamate.push_back({"TestoRuotato", {double(x), double(y), double(h), double(w), double(a)}, t});
    }
    void SpessorePenna(int px) override { Chiamate.push_back({"SpessorePenna", {double(px)}, {}}); }
    void Rettangolo(int x1, int y1, int x2, int y2, int32_t rgb) override {
        Chiamate.push_back({"Rettangolo", {double(x1), double(y1), double(x2), double(y2), double(rgb)}, {}});
    }
    void RettangoloPienoRgb(int x1, int y1, int x2, int y2, int32_t rgb) override {
        Chiamate.push_back({"RettangoloPienoRgb", {double(x1), double(y1), double(x2), double(y2), double(rgb)}, {}});
    }
    void RettangoloFocus(int x1, int y1, int x2, int y2) override {
        Chiamate.push_back({"RettangoloFocus", {double(x1), double(y1), double(x2), double(y2)}, {}});
    }
    void CerchioPieno(float x, float y, float r, int32_t pieno, int32_t bordo) override {
        Chiamate.push_back({"CerchioPieno", {x, y, r, double(pieno), double(bordo)}, {}});
    }
    // Both colours come first, so the points start at Num[2].
    void PoligonoBordato(const std::vector<Punto>& pts, int32_t pieno, int32_t bordo) override {
        ChiamataVideo c{"PoligonoBordato", {double(pieno), double(bordo)}, {}};
        for (auto& p : pts) {
            c.Num.push_back(p.X);
            c.Num.push_back(p.Y);
        }
        Chiamate.push_back(c);
    }
    // The calls named op, in order.
    std::vector<ChiamataVideo> Di(const std::string& op) const {
        std::vector<ChiamataVideo> r;
        for (const auto& c : Chiamate)
            if (c.Op == op) r.push_back(c);
        return r;
    }
};

// The legend panel: every call in order, coordinates in twips.
class LegendaRegistrata : public PannelloLegenda {
public:
    // Like the video's list, filled in call order and never cleared here.
    std::vector<ChiamataVideo> Chiamate;
    void DisegnoPersistente(bool a) override { Chiamate.push_back({"DisegnoPersistente", {double(a)}, {}}); }
    void Pulisci() override { Chiamate.push_back({"Pulisci", {}, {}}); }
    void ColoreTesto(int32_t c) override { Chiamate.push_back({"ColoreTesto", {double(c)}, {}}); }
    void StileRiempimento(int s) override { Chiamate.push_back({"StileRiempimento", {double(s)}, {}}); }
    void SpessoreLinea(int px) override { Chiamate.push_back({"SpessoreLinea", {double(px)}, {}}); }
    // Num holds only the position; the string goes in Testo.
    void Testo(float x, float y, const std::string& t) override { Chiamate.push_back({"Testo", {x, y}, t}); }
    void Linea(float x1, float y1, float x2, float y2, int32_t c) override {
        Chiamate.push_back({"Linea", {x1, y1, x2, y2, double(c)}, {}});
    }
    void Rettangolo(float x1, float y1, float x2, float y2, int32_t c) override {
        Chiamate.push_back({"Rettangolo", {x1, y1, x2, y2, double(c)}, {}});
    }
    void RettangoloPieno(float x1, float y1, float x2, float y2, int32_t c) override {
        Chiamate.push_back({"RettangoloPieno", {x1, y1, x2, y2, double(c)}, {}});
    }
    std::vector<ChiamataVideo> Di(const std::string& op) const {
        std::vector<ChiamataVideo> r;
        for (const auto& c : Chiamate)
            if (c.Op == op) r.push_back(c);
        return r;
    }
};

// One recorded output of a drawing sink; the numbers keep the argument order of the call.
struct Entita {
    std::string Tipo;  // "Linea", "Cerchio", "Testo"
    std::vector<double> Num;
    std::string Testo;
};

class SinkRegistrato : public SinkDisegno {
public:
    // A screen sink draws straight on `schermo` what the few screen drawers write there.
    explicit SinkRegistrato(GenereSink genere, SuperficieVideo* schermo = nullptr) : SinkDisegno(genere, schermo) {}
    // Trailing underscore keeps the member from clashing with the type Entita.
    std::vector<Entita> Entita_;
    void Linea(float X1, float Y1, float X2, float Y2, int layer, int stile) override {
        Entita_.push_back({"Linea", {X1, Y1, X2, Y2, double(layer), double(stile)}, {}});
    }
    void Cerchio(float X, float Y, float r, int layer, int stile) override {
        Entita_.push_back({"Cerchio", {X, Y, r, double(layer), double(stile)}, {}});
    }
    void Testo(float X, float Y, const std::string& t, int tipo, int layer, int oriz, int vert,
               float angolo) override {
        // Num runs X, Y, tipo, layer, oriz, vert, angle, so the angle is Num[6].
        Entita_.push_back({"Testo", {X, Y, double(tipo), double(layer), double(oriz), double(vert), angolo}, t});
    }
    // The dimension is flattened into 16 numbers in the order written, from LayerQuota at Num[0]
    // to Divisore at Num[15]; its style string goes in Testo.
    void Quota(const EntitaQuota& q) override {
        Entita_.push_back({"Quota",
                           {double(q.LayerQuota), double(q.LayerTesto), double(q.Decimali), q.AltezzaTesto, q.Fattore,
                            double(q.Tipo), q.X1, q.Y1, q.X2, q.Y2, q.XP1, q.YP1, q.XP2, q.YP2, q.FattoreCoordinate,
                            double(q.Divisore)},
                           q.Stile});
    }
};

enum class GenereVoce { Testo, Casella, Lista };

// A check box's value is "1" ticked or "0" clear; a list's the data value shown.
struct VoceVista {
    // The index AggiungiCategoria returned for the category the item was added under.
    int Categoria;
    std::string Titolo, Valore;
    int32_t Id;
    GenereVoce Genere = GenereVoce::Testo;
    std::vector<PannelloProprieta::Scelta> Scelte = {};
};

class PannelloRegistrato : public PannelloProprieta {
public:
    std::vector<std::string> Categorie;
    // Items in the order added. Ids are not checked for uniqueness here: lookups take the first
    // match, while value changes reach every match.
    std::vector<VoceVista> Voci;
    std::vector<int> Espanse;
    // Clears categories, items and expansions; Divisore and Selezionate keep their values.
    void Pulisci() override {
        Categorie.clear();
        Voci.clear();
        Espanse.clear();
    }
    // The index is the position in Categorie, so the first category is 0 and the second 1, until
    // Pulisci starts again from 0.
    int AggiungiCategoria(const std::string& t) override {
        Categorie.push_back(t);
        return static_cast<int>(Categorie.size()) - 1;
    }
    void Espandi(int c) override { Espanse.push_back(c); }
    void AggiungiVoce(int c, const std::string& t, const std::string& v, int32_t id) override {
        Voci.push_back({c, t, v, id});
    }
    // Sets the value of every item with that id; an unknown id changes nothing.
    void ImpostaValore(int32_t id, const std::string& v) override {
        for (auto& x : Voci)
            if (x.Id == id) x.Valore = v;
    }
    void AggiungiCasella(int c, const std::string& t, bool spuntata, int32_t id) override {
        Voci.push_back({c, t, spuntata ? "1" : "0", id, GenereVoce::Casella});
    }
    void AggiungiLista(int c, const std::string& t, const std::vector<Scelta>& scelte, int valore,
                       int32_t id) override {
        // The chosen value is stored as its decimal text, so 2 becomes "2", and the choices are
        // kept for checking.
        Voci.push_back({c, t, std::to_string(valore), id, GenereVoce::Lista, scelte});
    }
    // Zero until the code under test places the divider.
    double Divisore = 0;
    void PosizioneDivisore(double quota) override { Divisore = quota; }
    // An unknown id gives an empty title rather than a failure.
    std::string TitoloVoce(int32_t id) const override {
        const VoceVista* v = Voce(id);
        return v ? v->Titolo : std::string();
    }
    // The items selected for the user to type again, in order.
    std::vector<int32_t> Selezionate;
    void SelezionaVoce(int32_t id) override { Selezionate.push_back(id); }

    // The item of that id, or null.
    const VoceVista* Voce(int32_t id) const {
        for (const auto& x : Voci)
            if (x.Id == id) return &x;
        return nullptr;
    }
    std::vector<std::string> Titoli() const {
        std::vector<std::string> t;
        for (const auto& x : Voci) t.push_back(x.Titolo);
        return t;
    }
    // A finished edit as the panel hands it on: the handler's answer is what the item keeps.
    // The text the item shows afterwards ("<nessuna>" when the item is gone).
    std::string Modifica(int32_t id, const std::string& testo) {
        // Without a DopoModifica handler the item keeps its old value, because the typed text is
        // never stored directly.
        if (DopoModifica) ImpostaValore(id, DopoModifica(id, testo));
        const VoceVista* v = Voce(id);
        return v ? v->Valore : "<nessuna>";
    }
    // A tick or a choice: the item shows the new value, then the handler hears of it.
    void Cambia(int32_t id, int valore) {
        // The value is stored before the handler runs, so a handler that reads the panel back
        // already sees it.
        for (auto& x : Voci)
            if (x.Id == id) x.Valore = std::to_string(valore);
        if (ValoreCambiato) ValoreCambiato(id, valore);
    }
};

// A cancel (no scripted name) returns no path.
class DialoghiRegistrati : public DialoghiFile {
public:
    // Every file request, in order, including those answered with a cancel.
    std::vector<RichiestaFile> Richieste;
    // An explicit nullopt scripts a cancel at that point; an empty queue also cancels.
    std::deque<std::optional<std::string>> Scelte;
    // Open and save draw from the same queue, so answers are used in the order of the calls across
    // both dialogs.
    std::optional<std::string> Apri(const RichiestaFile& r) override { return Prossima(r); }
    std::optional<std::string> Salva(const RichiestaFile& r) override { return Prossima(r); }
    // The colour dialog: the initial colours it was opened on, the answers it gives in turn.
    std::vector<int32_t> ColoriIniziali;
    std::deque<std::optional<int32_t>> ColoriScelti;
    // The initial colour is recorded even when the dialog answers with a cancel.
    std::optional<int32_t> ScegliColore(int32_t iniziale) override {
        ColoriIniziali.push_back(iniziale);
        if (ColoriScelti.empty()) return std::nullopt;
        auto c = ColoriScelti.front();
        ColoriScelti.pop_front();
        return c;
    }

private:
    // Records the request before taking an answer, so the request is there even on a cancel.
    std::optional<std::string> Prossima(const RichiestaFile& r) {
        Richieste.push_back(r);
        if (Scelte.empty()) return std::nullopt;
        auto s = Scelte.front();
        Scelte.pop_front();
        return s;
    }
};

class FinestraRegistrata : public FinestraPrincipale {
public:
    std::string Titolo;
    // -1 until SelezionaLato is called.
    int Lato = -1;
    bool LatiVisibili = true;
    bool MagliaUnicaVisibile = false;
    bool Frame1Visibile = false;
    // Every hook called, by name, in order.
    std::vector<std::string> Chiamate;
    // The window's screen sink.
    SinkDisegno* Schermo = nullptr;
    SinkDisegno* SinkSchermo() override { return Schermo; }
    void ImpostaTitolo(const std::string& t) override {
        Titolo = t;
        Chiamate.push_back("ImpostaTitolo");
    }
    void SelezionaLato(int i) override {
        Lato = i;
        Chiamate.push_back("SelezionaLato");
    }
    void MostraLati(bool v) override {
        LatiVisibili = v;
        Chiamate.push_back("MostraLati");
    }
    void MostraMagliaUnica(bool v) override {
        MagliaUnicaVisibile = v;
        Chiamate.push_back("MostraMagliaUnica");
    }
    void MostraFrame1(bool v) override {
        Frame1Visibile = v;
        Chiamate.push_back("MostraFrame1");
    }
    void MostraComputo() override { Chiamate.push_back("MostraComputo"); }
    std::string Prompt;
    int Chiusure = 0, Informazioni = 0;
    void ImpostaPrompt(const std::string& t) override { Prompt = t; }
    void Chiudi() override { ++Chiusure; }
    void MostraInformazioni() override { ++Informazioni; }
    // Each dialog shown runs its script, if any, as the user would act on it.
    int AperteAggiuntiva = 0, AperteCordoli = 0;
    std::function<void()> CopioneAggiuntiva, CopioneCordoli;
    // The count and the name are recorded before the script runs, so a script that checks them
    // sees its own opening already counted.
    void MostraFrmAggiuntiva() override {
        ++AperteAggiuntiva;
        Chiamate.push_back("MostraFrmAggiuntiva");
        if (CopioneAggiuntiva) CopioneAggiuntiva();
    }
    void MostraFrmCordoli() override {
        ++AperteCordoli;
        Chiamate.push_back("MostraFrmCordoli");
        if (CopioneCordoli) CopioneCordoli();
    }
    // -1 until SelezionaDirezione is called.
    int Direzione = -1;
    void SelezionaDirezione(int i) override { Direzione = i; }
    std::string InfoRtf;
    void MostraInfoRtf(const std::string& rtf) override { InfoRtf = rtf; }
    // What the export dialog does while it is up; counted.
    int EsportazioniDxf = 0;
    std::function<void()> EsportazioneDxf;
    void MostraEsportazioneDxf() override {
        ++EsportazioniDxf;
        if (EsportazioneDxf) EsportazioneDxf();
    }
    int ApertePropQuote = 0;
    std::function<void()> CopionePropQuote;
    void MostraFrmPropQuote() override {
        ++ApertePropQuote;
        if (CopionePropQuote) CopionePropQuote();
    }
    int AperteForm2 = 0;
    std::function<void()> CopioneForm2;
    void MostraForm2() override {
        ++AperteForm2;
        if (CopioneForm2) CopioneForm2();
    }
    int AperteProg = 0;
    std::function<void()> CopioneProg;
    void MostraFrmProg() override {
        ++AperteProg;
        if (CopioneProg) CopioneProg();
    }
    bool DirezioniAbilitate = true;
    void AbilitaDirezioni(bool a) override { DirezioniAbilitate = a; }
    // Index 0 holds the maximum and 1 the minimum; at() throws std::out_of_range for any other
    // index.
    std::array<std::string, 2> Range{"0", "0"};  // "Max.", "Min."
    std::string TestoRange(int i) const override { return Range.at(static_cast<size_t>(i)); }
    void ImpostaTestoRange(int i, const std::string& t) override { Range.at(static_cast<size_t>(i)) = t; }
};

// Installs every recording stand-in for the life of a test and restores the previous ones.
// The outline editor's boxes and list as the plan reaches them.
class EditorRegistrato : public EditorContorno {
public:
    // Indexed by box 0 and 1; ImpostaCoordinata always sets the text and the colour of a box
    // together.
    std::array<std::string, 2> Testi{};
    std::array<int32_t, 2> Colori{};
    std::vector<int> Selezionati;
    std::string Coordinata(int i) const override { return Testi[static_cast<size_t>(i)]; }
    void ImpostaCoordinata(int i, const std::string& t, int32_t rgb) override {
        Testi[static_cast<size_t>(i)] = t;
        Colori[static_cast<size_t>(i)] = rgb;
    }
    // Every vertex selected, in order, repeats included.
    void SelezionaVertice(int i) override { Selezionati.push_back(i); }
};

class PiattaformaProva {
public:
    EditorRegistrato Polig;
    MessaggiRegistrati Msg;
    VideoRegistrato Video;
    PannelloRegistrato Pannello;
    DialoghiRegistrati Dialoghi;
    FinestraRegistrata Finestra;
    LegendaRegistrata Legenda;
    // The window's screen sink (also `Finestra.Schermo`), on `Video`, and a DXF output's.
    SinkRegistrato SinkVideo{GenereSink::Video, &Video}, SinkDxf{GenereSink::Dxf};
    PiattaformaProva();
    ~PiattaformaProva();

private:
    Piattaforma vecchia_;
};

// A fresh temporary folder, removed with its contents at the end of the test.
class CartellaTemp {
public:
    // Creates a new folder from a vilmor-XXXXXX pattern under the system temporary directory;
    // throws std::runtime_error when mkdtemp fails.
    CartellaTemp();
    // Removal errors go into an error code and are dropped, so the destructor does not throw.
    ~CartellaTemp();
    const std::string& Percorso() const { return p_; }
    // Joins with a plain slash, so folder / "a.dxf" gives "<folder>/a.dxf".
    std::string operator/(const std::string& nome) const { return p_ + "/" + nome; }

private:
    std::string p_;
};

// Reads the whole file in binary mode, so line endings are not translated; a file that cannot be
// opened gives an empty string.
std::string LeggiTutto(const std::string& percorso);
// Writes in binary mode, replacing any existing content with exactly these bytes.
void ScriviTutto(const std::string& percorso, const std::string& byte);

// Removes the undo snapshots earlier tests of this process left in its snapshot folder, for a
// test that looks at which snapshots exist.
void SvuotaCartellaUndo();

}  // namespace vilmor::prova
