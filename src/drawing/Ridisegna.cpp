#include "drawing/Ridisegna.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Piattaforma.h"
#include "base/Primitive.h"
#include "design/TagliaSezione.h"
#include "drawing/DisGeometria.h"
#include "drawing/DisSezioni.h"
#include "drawing/DisegnoBarre.h"
#include "drawing/DisegnoZone.h"
#include "drawing/FigureQuote.h"
#include "drawing/LegendaDiffusa.h"
#include "drawing/PrimitiveDisegno.h"
#include "drawing/RettArmatura.h"
#include "drawing/SinkDxf.h"
#include "drawing/TitoloVista.h"
#include "drawing/VociDisegno.h"
#include "model/Impostazioni.h"
#include "model/Vista.h"

namespace vilmor {
namespace {

// The grips of the zone being edited: its four corners and its centre.
void Maniglie(const Modello& m, SinkDisegno* sink) {
    SuperficieVideo* v = sink->Schermo();
    if (!v) return;
    const RettangoloSelezione& r = Vista.RettSelezione;
    DisRettArmatura(m, r.X1, r.Y1, r.X2, r.Y2, 14, sink);
    const int colore = Imp.SfondoBianco == 0 ? 13 : 4;
    const Zona& z = Edit.ZonaCorrente;
    // Corners that fall off any picture (broken or far-off values) have no grips to show.
    for (const Punto& a : z.Angoli)
        if (!(std::fabs(XSchermo(a.X)) < 1e9f) || !(std::fabs(YSchermo(a.Y)) < 1e9f)) return;
    auto px = [](float x) { return static_cast<int>(XSchermo(x)); };
    auto py = [](float y) { return static_cast<int>(YSchermo(y)); };
    for (const Punto& a : z.Angoli) v->RettangoloPieno(px(a.X) - 3, py(a.Y) - 3, px(a.X) + 3, py(a.Y) + 3, colore);
    const int cx = px((z.Angoli[0].X + z.Angoli[2].X) / 2), cy = py((z.Angoli[0].Y + z.Angoli[2].Y) / 2);
    v->LineaPalette(cx, cy - 12, cx, cy + 12, 15);
    v->LineaPalette(cx - 12, cy, cx + 12, cy, 15);
    v->Rettangolo(cx - 4, cy - 4, cx + 4, cy + 4, ColorePalette(15));
    v->RettangoloPieno(cx - 3, cy - 3, cx + 3, cy + 3, colore);
}

// The zones' bars drawn into `sink`, labelled as the window asks; their labels take the scale
// style of its frame.
void FerriZoneVista(const Modello& m, float X, float Y, int lato, SinkDisegno* sink) {
    DisegnaFerriZone(m, X, Y, lato, Edit.DescrizioneCompleta, sink);
}

// What a drawing of the sheet draws apart: a view with its title block, or the sections.
enum class Parte { Tutto, Vista, Titolo };

// A view of the sheet: with `parte` Vista its structure, dimensions and section traces; with
// Titolo its title block alone, moved left by `spostamento` from its place; with Tutto both.
void VistaTavola(Modello& m, float X, float Y, int Pianta, float spostamento, Parte parte, SinkDisegno* sink) {
    if (parte != Parte::Titolo) {
        DisGeometria(m, X, Y, Pianta, sink);
        DisQuote(m, X, Y, Pianta, sink);
        if (m.SezQuote.UltimaSezione > -1) DisTracceSez(m, X, Y, sink);
    }
    if (parte == Parte::Vista) return;
    const float t = QuadroDi(sink).Scala50 == 0 ? 1.0f : 0.0f;
    DisTitoloVista(m, X + Vista.LimitiPianta[0] - 300 * t - spostamento, Y + Vista.LimitiPianta[3], Pianta, sink);
}

// One panel of a column of the sheet: what it draws at x = X (its parts as asked, its title
// block moved left by the spacing given), whether it has a title block.
struct Pannello {
    std::function<void(float X, float spostamento, Parte parte, SinkDisegno* sink)> Disegna;
    bool Titolo = true;
};

// `disegna` drawn into a DXF sink over `uscita` in the measuring frame `misura` (a plan
// centimetre is F units, the F returned), whatever the output of the pass and its frame.
float DisegnaComeDxf(UscitaDxf& uscita, const QuadroDisegno& misura, const std::function<void(SinkDisegno*)>& disegna) {
    SinkDxf sink(&uscita);
    sink.Quadro = misura;
    disegna(&sink);
    return misura.FattoreDxf;
}

// What `disegna` draws, measured as the DXF at the scale of the pass's frame `passaggio` draws
// it with every layer on: plan cm, texts as wide as the DXF's font writes them, whatever the
// output of the pass and its layer switches. The screen's sheet is so laid out as its 1:50
// drawing, and a layer switched off moves nothing else.
Ingombro MisuraDxfPannello(const QuadroDisegno& passaggio, const std::function<void(SinkDisegno*)>& disegna) {
    MisuraDxf misura;
    const float F = DisegnaComeDxf(misura, QuadroMisuraDxf(passaggio.Scala50, passaggio.R12), disegna);
    Ingombro box;
    if (!misura.Box.Vuoto) {
        box.Aggiungi(misura.Box.XMin / F, misura.Box.YMin / F);
        box.Aggiungi(misura.Box.XMax / F, misura.Box.YMax / F);
    }
    return box;
}

bool Sovrapposti(const Ingombro& a, const Ingombro& b) {
    return !a.Vuoto && !b.Vuoto && a.YMin < b.YMax && b.YMin < a.YMax;
}

// The sheet: its columns of panels side by side, `P` apart unless what a column draws would come
// nearer than `distacco` to what the one before draws; a title block that would reach its view
// moves left, clear of it by as much.
bool Tavola(Modello& m, float k, SinkDisegno* sink) {
    // The pass's own frame, kept while the panels are measured in frames of their own.
    const QuadroDisegno quadro = QuadroDi(sink);
    // The DXF's plan views stand from the slab's lower left corner, so that the sections below
    // them, which stand about their own line, are where they are wherever the slab lies.
    const float mx = PerDxf(sink) ? m.Soletta.LimitiContorno[0] : 0;
    const float my = PerDxf(sink) ? m.Soletta.LimitiContorno[1] : 0;
    const float P = k * 150 + Vista.LarghezzaPianta;
    const float R = -(Vista.AltezzaPianta + 150) - my;
    const bool sezioni = m.SezQuote.UltimaSezione > -1;
    // Panels stay a plain text's height apart (20 at 1:100, 10 at 1:50).
    const float distacco = quadro.Scala50 != 0 ? 10.0f : 20.0f;

    auto vista = [&m](int pianta, float Y, auto prima, auto dopo) {
        return Pannello{[&m, pianta, Y, prima, dopo](float X, float s, Parte parte, SinkDisegno* u) {
            if (parte != Parte::Titolo) prima(X, Y, u);
            VistaTavola(m, X, Y, pianta, s, parte, u);
            if (parte != Parte::Titolo) dopo(X, Y, u);
        }};
    };
    auto niente = [](float, float, SinkDisegno*) {};
    auto diffusa = [&m](int lato) {
        return [&m, lato](float X, float Y, SinkDisegno* u) { DisegnaDiffusa(m, X, Y, lato, u); };
    };
    auto zone = [&m](int lato) {
        return [&m, lato](float X, float Y, SinkDisegno* u) { FerriZoneVista(m, X, Y, lato, u); };
    };
    // The sections are cut about their own origin: their panel stands from where that point is
    // drawn in the plan views above it.
    const Punto o = OrigineSezioni(m);
    auto sezioniA = [&m, o, my](float Y) {
        return Pannello{[&m, Y, o, my](float X, float, Parte parte, SinkDisegno* u) {
                            if (parte != Parte::Titolo) DisSezioni(m, X + o.X, Y + (o.Y - my), u);
                        },
                        false};
    };

    bool nonCalcolabili = false;
    std::vector<std::vector<Pannello>> colonne;
    if (m.Progetto.MagliaUnica == 0) {
        colonne.push_back({vista(0, -my, diffusa(0), niente), vista(1, R, diffusa(1), niente)});
        colonne.push_back({vista(2, -my, zone(0), niente), vista(3, R, zone(1), niente)});
        colonne.push_back({vista(4, -my, [&m](float X, float Y, SinkDisegno* u) { DisegnaCordoli(m, X, Y, u); },
                                 [&m, &nonCalcolabili](float X, float Y, SinkDisegno* u) {
                                     nonCalcolabili |= DisPunzonamento(m, X, Y, u);
                                     DisegnaPioli(m, X, Y, u);
                                 })});
        if (sezioni) colonne.back().push_back(sezioniA(-150));
    } else {
        colonne.push_back({vista(1, -my, diffusa(1), niente)});
        colonne.push_back({vista(3, -my, zone(1), niente)});
        if (sezioni) colonne.push_back({sezioniA(0)});
    }

    // Each panel measured where the columns P apart put it: its title block's shift, the
    // column's reach on both sides.
    std::vector<std::vector<float>> spostamenti(colonne.size());
    std::vector<Ingombro> estensioni(colonne.size());
    for (size_t c = 0; c < colonne.size(); ++c) {
        const float X = static_cast<float>(c) * P - mx;
        for (const Pannello& p : colonne[c]) {
            const Ingombro v = MisuraDxfPannello(quadro, [&](SinkDisegno* s) { p.Disegna(X, 0, Parte::Vista, s); });
            Ingombro t;
            if (p.Titolo) t = MisuraDxfPannello(quadro, [&](SinkDisegno* s) { p.Disegna(X, 0, Parte::Titolo, s); });
            const float s = Sovrapposti(t, v) ? std::max(0.0f, t.XMax + distacco - v.XMin) : 0.0f;
            spostamenti[c].push_back(s);
            Ingombro& e = estensioni[c];
            if (!v.Vuoto) e.Aggiungi(v.XMin, v.YMin), e.Aggiungi(v.XMax, v.YMax);
            if (!t.Vuoto) e.Aggiungi(t.XMin - s, t.YMin), e.Aggiungi(t.XMax - s, t.YMax);
        }
    }
    // How far each column moves right of its place, the moves of the columns before it included.
    float spinta = 0;
    for (size_t c = 0; c < colonne.size(); ++c) {
        if (c > 0 && !estensioni[c].Vuoto && !estensioni[c - 1].Vuoto)
            spinta += std::max(0.0f, estensioni[c - 1].XMax + distacco - estensioni[c].XMin);
        const float X = static_cast<float>(c) * P - mx + spinta;
        for (size_t i = 0; i < colonne[c].size(); ++i)
            colonne[c][i].Disegna(X, spostamenti[c][i], Parte::Tutto, sink);
    }
    return nonCalcolabili;
}

// The screen shows a colour map of the nodes instead of the plan views.
bool MappaInVista() { return Vista.CodiceVista >= 2 && Vista.CodiceVista <= 13; }

}  // namespace

void DisQuote(const Modello& m, float X, float Y, int Pianta, SinkDisegno* sink) {
    const SezioniQuote& sq = m.SezQuote;
    // Lines and texts each follow their own layer's switch.
    if ((!LayerVisibile(8, sink) && !LayerVisibile(18, sink)) || sq.UltimaQuota < 0) return;
    if (SuperficieVideo* v = sink ? sink->Schermo() : nullptr) v->ColorePrimoPiano(ColorePalette(14));
    const QuadroDisegno& quadro = QuadroDi(sink);
    // The screen draws its dimensions as R12 does.
    const bool r12 = PerVideo(sink) || quadro.R12;
    for (FiguraPosata& f : FigureQuote(m, Pianta, r12, quadro.Scala50)) {
        const Quota& q = sq.Quote[static_cast<size_t>(f.Quota)];
        f.Figura.X += X, f.Figura.Y += Y;
        DisQuotaLin(q.X1 + X, q.Y1 + Y, q.X2 + X, q.Y2 + Y, q.XP1 + X, q.YP1 + Y, q.XP2 + X, q.YP2 + Y,
                    quadro.Scala50, sink, f.Figura);
    }
}

void DisTracceSez(const Modello& m, float X, float Y, SinkDisegno* sink) {
    if (!LayerVisibile(11, sink)) return;
    const SezioniQuote& sq = m.SezQuote;
    for (int i = 0; i <= sq.UltimaSezione && i < static_cast<int>(sq.Sezioni.size()); ++i) {
        const Sezione& s = sq.Sezioni[static_cast<size_t>(i)];
        DisLinea(s.X3 + X, s.Y3 + Y, s.X4 + X, s.Y4 + Y, 11, 0, sink);
        DisLinea(s.X4 + X, s.Y4 + Y, s.X1 + X, s.Y1 + Y, 11, 0, sink);
        DisLinea(s.X1 + X, s.Y1 + Y, s.X2 + X, s.Y2 + Y, 11, 1, sink);
        DisLinea(s.X2 + X, s.Y2 + Y, s.X5 + X, s.Y5 + Y, 11, 0, sink);
        DisLinea(s.X5 + X, s.Y5 + Y, s.X6 + X, s.Y6 + Y, 11, 0, sink);
        const std::string nome = std::to_string(i + 1);
        DisTesto(s.X1 + X - 10, s.Y1 + Y - 10, nome, 1, 11, 1, 1, 0, sink);
        if (s.Direzione == 0) DisTesto(s.X2 + X - 10, s.Y2 + Y + 10, nome, 1, 11, 1, 1, 0, sink);
        else DisTesto(s.X2 + X + 10, s.Y2 + Y - 10, nome, 1, 11, 1, 1, 0, sink);
    }
}

void SpazioVistaTaglio(Modello& m, int scala50, SpazioTesti& spazio) {
    TestiDxf testi;
    const float F = DisegnaComeDxf(testi, QuadroMisuraDxf(scala50), [&](SinkDisegno* s) {
        DisegnaCordoli(m, 0, 0, s);
        DisGeometria(m, 0, 0, 4, s);
        if (m.SezQuote.UltimaSezione > -1) DisTracceSez(m, 0, 0, s);
        VistaTavola(m, 0, 0, 4, 0, Parte::Titolo, s);
        DisegnaPioli(m, 0, 0, s);
    });
    for (const Scatola& r : testi.Box) spazio.AggiungiTesto({r.XMin / F, r.YMin / F, r.XMax / F, r.YMax / F});
    SpazioQuote(m, 4, scala50, spazio);
}

void DisVista(Modello& m, float X, float Y, int Pianta, SinkDisegno* sink) {
    VistaTavola(m, X, Y, Pianta, 0, Parte::Tutto, sink);
}

bool DisPiano(Modello& m, SinkDisegno* sink) {
    if (PerVideo(sink) && MappaInVista()) {
        DisGeometria(m, 0, 0, -1, sink);
        if (m.SezQuote.UltimaSezione > -1) DisTracceSez(m, 0, 0, sink);
        return false;
    }
    const float k = QuadroDi(sink).Scala50 != 0 ? 1.0f : 2.8f;
    const int p = Vista.PiantaCorrente;
    bool singola = true, nonCalcolabili = false;
    if (p == 0 || p == 1) {
        DisegnaDiffusa(m, 0, 0, p, sink);
        DisVista(m, 0, 0, p, sink);
    } else if (p == 2 || p == 3) {
        FerriZoneVista(m, 0, 0, p - 2, sink);
        DisVista(m, 0, 0, p, sink);
    } else if (p == 4) {
        DisegnaCordoli(m, 0, 0, sink);
        DisegnaPioli(m, 0, 0, sink);
        nonCalcolabili = DisPunzonamento(m, 0, 0, sink);
        DisVista(m, 0, 0, 4, sink);
    } else {
        singola = false;
        if (p == 5) nonCalcolabili = Tavola(m, k, sink);
    }
    if (singola && m.SezQuote.UltimaSezione > -1) DisSezioni(m, 0, Vista.EstensioneCorrente[1] - 100, sink);
    return nonCalcolabili;
}

EsitoRidisegno Ridisegna(Modello& m, SinkDisegno* sink, const PannelliVideo& pannelli) {
    EsitoRidisegno esito;
    SuperficieVideo* v = sink ? sink->Schermo() : nullptr;
    const bool video = PerVideo(sink);
    // A screen pass with no picture has nothing to draw on.
    if (video && !v) return esito;
    if (video) {
        v->DisegnoPersistente(true);
        v->Pulisci();
        v->ColorePrimoPiano(ColorePalette(0));
        esito.Frame1 = Vista.PiantaCorrente == 9999 && (Vista.TipoMappa < 4 || Vista.TipoMappa > 9);
    }

    if (m.Soletta.NumVertContorno > 0 && Vista.EditPerimetro == 0) {
        if (video && MappaInVista()) DisegnaMappaColori(m, sink, pannelli.Legenda);
        else if (video) DisLegenda(pannelli.Legenda, m);
        esito.PunzNonCalcolabili |= DisPiano(m, sink);
    }

    if (!video) return esito;
    if (Vista.EditPerimetro != 0) {
        DisGeometria(m, 0, 0, -1, sink);
        DisegnaPoligEdit(m, sink, pannelli.Editor);
    } else if (Vista.ModoComando == 200 || Vista.MostraManiglie != 0) {
        Maniglie(m, sink);
        esito.Maniglie = true;
    }
    v->DisegnoPersistente(false);
    return esito;
}

Ingombro MisuraDisegnoDxf(Modello& m, const QuadroDisegno& quadro) {
    Ingombro box;
    if (m.Soletta.NumVertContorno > 0) box = MisuraDxfPannello(quadro, [&](SinkDisegno* s) { DisPiano(m, s); });
    return box;
}

}  // namespace vilmor
