#include "app/ComandiFile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <thread>

#include "app/AvvioProgramma.h"
#include "app/Undo.h"
#include "base/BloccoFile.h"
#include "base/FileTesto.h"
#include "base/Piattaforma.h"
#include "base/Testi.h"
#include "design/Residui.h"
#include "model/FileArmature.h"
#include "model/FileRecenti.h"
#include "model/FileVerifica.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "model/Statistiche.h"
#include "model/Titolo.h"
#include "support/GlobaliProva.h"
#include "support/MemoriaProcesso.h"
#include "support/Processi.h"
#include "support/Registrazioni.h"
#include "support/UtentiProva.h"
#include "tools/StampaModello.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

// Records whether each dialog was asked as an open or a save dialog.
class DialoghiConModo : public DialoghiFile {
public:
    struct Domanda {
        bool Salva;
        RichiestaFile R;
    };
    std::vector<Domanda> Domande;
    std::deque<std::optional<std::string>> Scelte;
    std::optional<std::string> Apri(const RichiestaFile& r) override { return Prossima(false, r); }
    std::optional<std::string> Salva(const RichiestaFile& r) override { return Prossima(true, r); }

private:
    std::optional<std::string> Prossima(bool salva, const RichiestaFile& r) {
        Domande.push_back({salva, r});
        if (Scelte.empty()) return std::nullopt;
        auto s = Scelte.front();
        Scelte.pop_front();
        return s;
    }
};

// Every file under a folder with its bytes.
std::map<std::string, std::string> Contenuto(const std::string& cartella) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        if (e.is_regular_file()) r[e.path().string()] = LeggiTutto(e.path().string());
    return r;
}

struct ComandiProva : ::testing::Test {
    GlobaliProva globali;
    PiattaformaProva p;
    DialoghiConModo dialoghi;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    fs::path cwd = fs::current_path();
    void SetUp() override {
        Piatt.Dialoghi = &dialoghi;
        M = Modello{};
        ImpostaCartelle();
        ImpostaDefault();
        Recenti = ListaRecenti{};
        Undo = StatoUndo{};
        Piatt.PauseAttive = false;
        Slab("A", "SOL1.QVR");
    }
    void TearDown() override {
        fs::current_path(cwd);
        PulisciUndo();
    }
    // A copy of the sample slab, with its archive, under another folder and name.
    std::string Slab(const std::string& cartella, const std::string& nome) {
        fs::create_directories(dir / cartella);
        fs::copy_file(Campione + "/SOL1.QVR", dir / (cartella + "/" + nome), fs::copy_options::overwrite_existing);
        fs::copy_file(Campione + "/ARCHIMPA.AI0", dir / (cartella + "/ARCHIMPA.AI0"),
                      fs::copy_options::overwrite_existing);
        return dir / (cartella + "/" + nome);
    }
    void Apri(const std::string& percorso) {
        dialoghi.Scelte.push_back(percorso);
        ASSERT_EQ(ApriFile("QVR"), 0);
        dialoghi.Domande.clear();
        p.Msg.Visti.clear();
    }
};

}  // namespace

TEST_F(ComandiProva, ApriConIlDialogo) {
    Apri(dir / "A/SOL1.QVR");
    const std::string sol12 = Slab("C", "Sol12.qvr");
    dialoghi.Scelte.push_back(sol12);
    ASSERT_EQ(ApriFile("QVR"), 0);

    ASSERT_EQ(dialoghi.Domande.size(), 1u);
    const auto& d = dialoghi.Domande[0];
    EXPECT_FALSE(d.Salva) << "an open dialog: existing files only";
    EXPECT_EQ(d.R.Cartella, dir / "A");
    EXPECT_EQ(d.R.Titolo, "Apri");
    EXPECT_EQ(d.R.Filtro, "File dati (*.QVR)|*.QVR");
    EXPECT_EQ(d.R.NomeIniziale, "*.QVR");
    EXPECT_EQ(d.R.Estensione, "QVR");

    EXPECT_EQ(M.Progetto.PercorsoSoletta, sol12) << "the real case is kept";
    EXPECT_EQ(M.Progetto.CartellaLavoro, dir / "C");
    EXPECT_EQ(p.Finestra.Titolo, "MERANTO Solette C.A. -  [ SOL12.QVR ]");
    EXPECT_EQ(Recenti.ElencoRecenti[0], sol12);
    EXPECT_EQ(Recenti.ElencoRecenti[1], dir / "A/SOL1.QVR");
    EXPECT_EQ(fs::current_path(), cwd) << "only a recent file makes its folder current";
}

TEST_F(ComandiProva, ApriAnnullatoOFallitoLasciaIlProgetto) {
    Apri(dir / "A/SOL1.QVR");
    M.Diffusa.PassoDiffSup1 = 33;  // an unsaved edit
    const std::string prima = dump::StampaModello(M);
    const std::string titolo = p.Finestra.Titolo;

    fs::create_directories(dir / "B");
    fs::copy_file(Campione + "/SOL1.QVR", dir / "B/SENZAARCHIVIO.QVR");
    fs::copy_file(std::string(VILMOR_DATI_PROVA) + "/soletta/V5.QVR", dir / "B/V5.QVR");
    struct Caso {
        std::optional<std::string> Scelta;
        bool Annullato;
    };
    for (const auto& c : {Caso{std::nullopt, true}, Caso{std::string("*.QVR"), true},
                          Caso{dir / "B/SENZAARCHIVIO.QVR", false}, Caso{dir / "B/V5.QVR", false}}) {
        SCOPED_TRACE(c.Scelta.value_or("annullato"));
        dialoghi.Scelte.push_back(c.Scelta);
        const int stato = ApriFile("QVR");
        if (c.Annullato) {
            EXPECT_EQ(stato, -1);
            EXPECT_EQ(ErroreOperazione, -1);
        } else {
            EXPECT_NE(stato, 0);
        }
        EXPECT_EQ(dump::StampaModello(M), prima);
        EXPECT_EQ(M.Progetto.PercorsoSoletta, dir / "A/SOL1.QVR");
        EXPECT_EQ(M.Progetto.CartellaLavoro, dir / "A");
        EXPECT_EQ(p.Finestra.Titolo, titolo);
        EXPECT_EQ(Recenti.NumRecenti, 1);
    }
}

TEST_F(ComandiProva, RecentiMancantiTolti) {
    Apri(dir / "A/SOL1.QVR");
    const std::string prima = dump::StampaModello(M);
    const std::string a = Slab("R", "A.QVR"), b = Slab("R", "B.QVR"), c = dir / "R/C.QVR", d = Slab("R", "D.QVR");
    Recenti.NumRecenti = 4;
    Recenti.ElencoRecenti = {a, b, c, d};

    EXPECT_EQ(ApriRecente(2), -1);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, c + " non trovato!");
    EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
    EXPECT_EQ(p.Msg.Visti[0].Titolo, "Errore caricamento");
    EXPECT_EQ(Recenti.NumRecenti, 3);
    EXPECT_EQ(Recenti.ElencoRecenti, (std::array<std::string, 4>{a, b, d, ""}));
    EXPECT_EQ(dump::StampaModello(M), prima);
    EXPECT_EQ(M.Progetto.PercorsoSoletta, dir / "A/SOL1.QVR");

    // A single entry that has gone empties the list; the file on disk keeps it.
    Recenti.NumRecenti = 1;
    Recenti.ElencoRecenti = {c, "", "", ""};
    ASSERT_TRUE(SalvaMEM());
    const std::string mem = LeggiTutto(FileRecenti());
    EXPECT_EQ(ApriRecente(0), -1);
    EXPECT_EQ(Recenti.NumRecenti, 0);
    EXPECT_EQ(Recenti.ElencoRecenti[0], "");
    EXPECT_TRUE(SalvaMEM());
    EXPECT_EQ(LeggiTutto(FileRecenti()), mem);

    // An index without an entry does nothing.
    p.Msg.Visti.clear();
    EXPECT_EQ(ApriRecente(0), -1);
    EXPECT_EQ(ApriRecente(-1), -1);
    EXPECT_TRUE(p.Msg.Visti.empty());
}

TEST_F(ComandiProva, RecenteEsistenteApertoInCima) {
    const std::string a = dir / "A/SOL1.QVR", b = Slab("B", "Sol2.QVR");
    Recenti.NumRecenti = 2;
    Recenti.ElencoRecenti = {a, b, "", ""};
    ASSERT_EQ(ApriRecente(1), 0);
    EXPECT_EQ(M.Progetto.PercorsoSoletta, b);
    EXPECT_EQ(M.Progetto.CartellaLavoro, dir / "B");
    EXPECT_EQ(fs::current_path(), fs::path(dir / "B"));
    EXPECT_EQ(Recenti.ElencoRecenti[0], b);
    EXPECT_EQ(Recenti.ElencoRecenti[1], a);
    EXPECT_EQ(p.Finestra.Titolo, "MERANTO Solette C.A. -  [ SOL2.QVR ]");

    // One whose load fails: nothing changes, not even the current folder.
    fs::current_path(cwd);
    const std::string prima = dump::StampaModello(M);
    fs::remove(dir / "A/ARCHIMPA.AI0");
    EXPECT_NE(ApriRecente(1), 0);
    EXPECT_EQ(dump::StampaModello(M), prima);
    EXPECT_EQ(fs::current_path(), cwd);
}

TEST_F(ComandiProva, SenzaSolettaNienteDaSalvare) {
    for (std::string percorso : {"", "Anonimo"}) {
        for (int comando : {0, 1}) {
            p.Msg.Visti.clear();
            M.Progetto.PercorsoSoletta = percorso;
            const auto prima = Contenuto(dir.Percorso());
            EXPECT_EQ(comando == 0 ? Salva() : SalvaConNome(), -1);
            EXPECT_EQ(ErroreOperazione, -1);
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
            EXPECT_EQ(p.Msg.Visti[0].Testo, "Nessuna soletta aperta: non c'\xC3\xA8 nulla da salvare.");
            EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
            EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
            EXPECT_TRUE(dialoghi.Domande.empty());
            EXPECT_EQ(Contenuto(dir.Percorso()), prima);
        }
    }
}

TEST_F(ComandiProva, SalvaConNomeSuUnAltroFile) {
    Apri(dir / "A/SOL1.QVR");
    const std::string slab = LeggiTutto(dir / "A/SOL1.QVR");
    const std::string recenti = "1\r\n\"" + (dir / "A/SOL1.QVR") + "\"\r\n";
    fs::create_directories(dir / "B");

    struct Caso {
        std::string Nome;
        bool Esiste;
    };
    for (const auto& c : {Caso{"ALTRA.QVR", true}, Caso{"NUOVA.QVR", false}}) {
        SCOPED_TRACE(c.Nome);
        M.Progetto.PercorsoSoletta = dir / "A/SOL1.QVR";
        const std::string n = dir / ("B/" + c.Nome);
        if (c.Esiste) ScriviTutto(n, "un'altra soletta\r\n");
        dialoghi.Domande.clear();
        p.Msg.Visti.clear();
        fs::remove(FileRecenti());
        dialoghi.Scelte.push_back(n);
        if (c.Esiste) p.Msg.Risposte.push_back(RispostaMsg::Si);
        ASSERT_EQ(SalvaConNome(), 0);

        ASSERT_EQ(dialoghi.Domande.size(), 1u);
        const auto& d = dialoghi.Domande[0];
        EXPECT_TRUE(d.Salva);
        EXPECT_EQ(d.R.Titolo, "Salva");
        EXPECT_EQ(d.R.Filtro, "File Dati (*.QVR)|*.QVR");
        EXPECT_EQ(d.R.NomeIniziale, dir / "A/SOL1.QVR");
        EXPECT_EQ(d.R.Estensione, "QVR");
        if (c.Esiste) {
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
            EXPECT_EQ(p.Msg.Visti[0].Testo, "File gi\xC3\xA0 presente, vuoi sostituirlo?");
            EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Nessuna);
            EXPECT_EQ(p.Msg.Visti[0].Pulsanti, PulsantiMsg::SiNo);
            EXPECT_EQ(p.Msg.Visti[0].Titolo, "Salva");
        } else {
            EXPECT_TRUE(p.Msg.Visti.empty());
        }
        EXPECT_EQ(LeggiTutto(n), slab);
        EXPECT_TRUE(fs::exists(NomeFileArmature(n)));
        EXPECT_FALSE(fs::exists(dir / "A/SOL1.QV0"));
        EXPECT_TRUE(fs::exists(dir / "A/set0001.SET")) << "the verification file stays in the working folder";
        EXPECT_EQ(M.Progetto.PercorsoSoletta, n);
        EXPECT_EQ(M.Progetto.CartellaLavoro, dir / "A");
        EXPECT_EQ(p.Finestra.Titolo, "MERANTO Solette C.A. -  [ " + MaiuscoloUtf8(c.Nome) + " ]");
        EXPECT_EQ(Recenti.NumRecenti, 1) << "the new name is not entered in the list";
        EXPECT_EQ(LeggiTutto(FileRecenti()), recenti);
        fs::remove(dir / "A/set0001.SET");
    }
    std::set<std::string> nomi;
    for (const auto& e : fs::directory_iterator(dir / "B")) nomi.insert(e.path().filename().string());
    EXPECT_EQ(nomi, (std::set<std::string>{"ALTRA.QVR", "ALTRA.QV0", "NUOVA.QVR", "NUOVA.QV0"}));
}

TEST_F(ComandiProva, SalvaConNomeRifiutatoONonRiuscito) {
    Apri(dir / "A/SOL1.QVR");
    fs::create_directories(dir / "B");
    ScriviTutto(dir / "B/ALTRA.QVR", "un'altra soletta\r\n");
    const std::string titolo = p.Finestra.Titolo;

    struct Caso {
        std::string Nome;
        bool Annulla, No, Guasto;
    };
    const std::vector<Caso> casi = {{"ALTRA.QVR", true, false, false},
                                    {"ALTRA.QVR", false, true, false},
                                    {"ALTRA.QVR", false, false, true},
                                    {"NUOVA.QVR", false, false, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome + (c.Annulla ? " annulla" : c.No ? " no" : " guasto"));
        p.Msg.Visti.clear();
        const std::string n = dir / ("B/" + c.Nome);
        const auto prima = Contenuto(dir.Percorso());
        dialoghi.Scelte.push_back(c.Annulla ? std::nullopt : std::optional<std::string>(n));
        if (fs::exists(n) && !c.Annulla) p.Msg.Risposte.push_back(c.No ? RispostaMsg::No : RispostaMsg::Si);
        if (c.Guasto) Piatt.GuastoScritturaProva = [&](const std::string& q) { return q == n; };
        EXPECT_EQ(SalvaConNome(), -1);
        Piatt.GuastoScritturaProva = nullptr;
        EXPECT_EQ(ErroreOperazione, -1);
        EXPECT_EQ(Contenuto(dir.Percorso()), prima) << "nothing written, no temporary file left";
        EXPECT_EQ(M.Progetto.PercorsoSoletta, dir / "A/SOL1.QVR");
        EXPECT_EQ(p.Finestra.Titolo, titolo);
        if (c.Guasto) {
            ASSERT_FALSE(p.Msg.Visti.empty());
            EXPECT_EQ(p.Msg.Visti.back().Testo,
                      "Impossibile copiare il file:\n" + (dir / "A/SOL1.QVR") + "\nin\n" + n);
            EXPECT_EQ(p.Msg.Visti.back().Icona, IconaMsg::Esclamazione);
            EXPECT_EQ(p.Msg.Visti.back().Titolo, "Attenzione!");
        }
    }
}

TEST_F(ComandiProva, SalvaConNomeSulFileAperto) {
    Apri(dir / "A/SOL1.QVR");
    const std::string slab = LeggiTutto(dir / "A/SOL1.QVR");
    fs::create_symlink(dir / "A/SOL1.QVR", dir / "LINK.QVR");
    for (std::string n : {dir / "A/SOL1.QVR", dir / "A/../A/SOL1.QVR", dir / "LINK.QVR"}) {
        SCOPED_TRACE(n);
        fs::remove(dir / "A/SOL1.QV0");
        dialoghi.Scelte.push_back(n);
        ASSERT_EQ(SalvaConNome(), 0);
        EXPECT_TRUE(p.Msg.Visti.empty()) << "no question";
        EXPECT_EQ(LeggiTutto(dir / "A/SOL1.QVR"), slab);
        EXPECT_TRUE(fs::is_symlink(dir / "LINK.QVR"));
        EXPECT_TRUE(fs::exists(dir / "A/SOL1.QV0"));
        EXPECT_EQ(M.Progetto.PercorsoSoletta, dir / "A/SOL1.QVR");
    }
}

TEST_F(ComandiProva, SalvaScriveArmatureVerificaERecenti) {
    Apri(dir / "A/SOL1.QVR");
    ASSERT_EQ(Salva(), 0);
    EXPECT_TRUE(dialoghi.Domande.empty());
    EXPECT_TRUE(fs::exists(dir / "A/SOL1.QV0"));
    EXPECT_TRUE(fs::exists(dir / "A/set0001.SET"));
    EXPECT_EQ(LeggiTutto(FileRecenti()), "1\r\n\"" + (dir / "A/SOL1.QVR") + "\"\r\n");
}

// Root saving a user's project leaves the files the user's: owner, group and mode as they were.
TEST_F(ComandiProva, DaRootIFileDellUtenteRestanoSuoi) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    Apri(dir / "A/SOL1.QVR");
    ASSERT_EQ(Salva(), 0);
    const uid_t utente = 4242;
    const gid_t gruppo = 4343;
    const std::string file[] = {dir / "A/SOL1.QV0", dir / "A/set0001.SET"};
    ino_t prima[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(::chown(file[i].c_str(), utente, gruppo), 0);
        ASSERT_EQ(::chmod(file[i].c_str(), 0600), 0);
        struct stat st {};
        ASSERT_EQ(::stat(file[i].c_str(), &st), 0);
        prima[i] = st.st_ino;
    }
    ASSERT_EQ(Salva(), 0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(file[i]);
        struct stat st {};
        ASSERT_EQ(::stat(file[i].c_str(), &st), 0);
        EXPECT_NE(st.st_ino, prima[i]) << "replaced by a new file";
        EXPECT_EQ(st.st_uid, utente);
        EXPECT_EQ(st.st_gid, gruppo);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

TEST_F(ComandiProva, SalvaChiedePrimaDiSostituireUnFileNonLetto) {
    // A reinforcement file of a newer version: reported at load, kept until the user says so.
    const std::string qv0 = dir / "A/SOL1.QV0";
    ScriviTutto(qv0, " 8 \r\nqualcosa di nuovo\r\n");
    dialoghi.Scelte.push_back(dir / "A/SOL1.QVR");
    ASSERT_EQ(ApriFile("QVR"), 0);
    fs::remove(FileRecenti());
    const auto prima = Contenuto(dir.Percorso());

    p.Msg.Visti.clear();
    p.Msg.Risposte.push_back(RispostaMsg::No);
    EXPECT_EQ(Salva(), -1);
    EXPECT_EQ(ErroreOperazione, -1);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Pulsanti, PulsantiMsg::SiNo);
    EXPECT_NE(p.Msg.Visti[0].Testo.find(qv0), std::string::npos);
    EXPECT_EQ(Contenuto(dir.Percorso()), prima);

    // No message box to ask: nothing is replaced unasked.
    Piatt.Msg = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Salva(), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    Piatt.Msg = &p.Msg;
    EXPECT_EQ(ErroreOperazione, -1);
    EXPECT_NE(err.find("[Attenzione!] Il file delle armature\n" + qv0), std::string::npos) << err;
    EXPECT_EQ(Contenuto(dir.Percorso()), prima);

    p.Msg.Risposte.push_back(RispostaMsg::Si);
    EXPECT_EQ(Salva(), 0);
    EXPECT_NE(LeggiTutto(qv0).substr(0, 3), " 8 ");
}

namespace {

// Runs `scrivi` in another process, as another program on the same slab would.
void DaUnAltroProgramma(const std::function<void()>& scrivi) {
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        scrivi();
        ::_exit(0);
    }
    ASSERT_TRUE(FinitoCon(AttendiFiglio(figlio, 120, "la scrittura dell'altro programma"), 0));
}

std::string DomandaAltroProgramma(const std::string& qv0) {
    return "Il file " + qv0 + " \xC3\xA8 stato modificato da un altro programma dopo l'apertura. Sostituirlo?";
}

std::string SenzaBlocchi(const std::string& cartella) {
    return "La cartella\n" + cartella +
           "\nnon consente di bloccare i file: il progetto \xC3\xA8 salvato senza blocco.\nSe un altro programma lo "
           "salva nello stesso momento, il salvataggio lo segnaler\xC3\xA0.";
}

}  // namespace

// Two programs on one slab: a save asks before it replaces a reinforcement file whose bytes
// are not those this program last read or wrote there; "No" writes nothing.
TEST_F(ComandiProva, SalvaChiedePrimaDiSostituireIlLavoroDiUnAltroProgramma) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0";
    auto altraVersione = [](std::string b) {
        b[b.find_first_of("0123456789")] ^= 1;  // one digit, the size stays
        return b;
    };
    struct Caso {
        const char* Nome;
        bool LettoAllApertura;  // else the slab had no reinforcement file when opened
        std::function<void()> Altro;
        bool Chiede;
    };
    const Caso casi[] = {
        {"riscritto", true, [&] { ScriviTutto(qv0, altraVersione(LeggiTutto(qv0))); }, true},
        {"stessa dimensione e stessa ora",
         true,
         [&] {
             struct stat st {};
             ::stat(qv0.c_str(), &st);
             ScriviTutto(qv0, altraVersione(LeggiTutto(qv0)));
             const struct timespec t[2] = {st.st_atim, st.st_mtim};
             ::utimensat(AT_FDCWD, qv0.c_str(), t, 0);
         },
         true},
        {"creato dopo l'apertura", false, [&] { ScriviTutto(qv0, " 7 \r\naltro\r\n"); }, true},
        {"riscritto uguale", true, [&] { ScriviFileAtomico(qv0, LeggiTutto(qv0)); }, false},
        {"solo toccato", true, [&] { ::utimensat(AT_FDCWD, qv0.c_str(), nullptr, 0); }, false},
        {"rimosso", true, [&] { fs::remove(qv0); }, false},
        {"nulla", true, [] {}, false},
        {"nulla, senza file", false, [] {}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        fs::remove(qv0);
        if (c.LettoAllApertura) {
            Apri(slab);
            ASSERT_EQ(Salva(), 0);
        }
        Apri(slab);
        DaUnAltroProgramma(c.Altro);
        M.Diffusa.PassoDiffSup1 = 33;
        if (!c.Chiede) {
            EXPECT_EQ(Salva(), 0);
            EXPECT_TRUE(p.Msg.Visti.empty());
            EXPECT_EQ(LeggiTutto(qv0), TestoArmature(M));
            continue;
        }
        const auto prima = Contenuto(dir.Percorso());
        p.Msg.Risposte.push_back(RispostaMsg::No);
        EXPECT_EQ(Salva(), -1);
        EXPECT_EQ(ErroreOperazione, -1);
        ASSERT_EQ(p.Msg.Visti.size(), 1u) << "no second message";
        EXPECT_EQ(p.Msg.Visti[0].Testo, DomandaAltroProgramma(qv0));
        EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
        EXPECT_EQ(p.Msg.Visti[0].Pulsanti, PulsantiMsg::SiNo);
        EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        EXPECT_EQ(p.Msg.Visti[0].Predefinita, RispostaMsg::No);
        EXPECT_TRUE(Contenuto(dir.Percorso()) == prima) << "the other program's file and the rest as they were";

        p.Msg.Visti.clear();
        p.Msg.Risposte.push_back(RispostaMsg::Si);
        EXPECT_EQ(Salva(), 0);
        EXPECT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(LeggiTutto(qv0), TestoArmature(M));
        // The file is now this program's own: the next save asks nothing.
        p.Msg.Visti.clear();
        M.Diffusa.PassoDiffSup1 = 34;
        EXPECT_EQ(Salva(), 0);
        EXPECT_TRUE(p.Msg.Visti.empty());
    }
}

// One question never hides another: a file read only in part or not at all at the open, and
// rewritten since by another program, asks both, one after another. "No" to any writes nothing;
// "Sì" to every one writes the pair.
TEST_F(ComandiProva, SalvaFaOgniDomandaCheLoRiguarda) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0", set = dir / "A/set0001.SET";
    const std::string nonLetto = "Il file delle armature\n" + qv0 +
                                 "\nnon \xC3\xA8 stato letto all'apertura della soletta.\nVuoi sostituirlo?";
    const std::string incompleto = "Il file delle armature\n" + qv0 +
                                   "\ncontiene sezioni, quote o un perimetro lasciati fuori all'apertura della "
                                   "soletta perch\xC3\xA9 oltre l'area di lavoro.\nVuoi sostituirlo?";
    // The file as the open finds it: read whole, with a dimension beyond the slab's area of work,
    // or of a newer version.
    auto fileAllApertura = [&](const std::string& come) {
        fs::remove(qv0);
        if (come == "letto") {
            Apri(slab);
            ASSERT_EQ(Salva(), 0);
        } else if (come == "in parte") {
            Apri(slab);
            Quota lontana = M.SezQuote.Quote[0];
            lontana.X1 = lontana.XP1 = 500000;
            M.SezQuote.Quote.insert(M.SezQuote.Quote.begin(), lontana);
            M.SezQuote.UltimaQuota += 1;
            ASSERT_TRUE(ScriviArmature(qv0, M));
        } else {
            ScriviTutto(qv0, " 8 \r\nqualcosa di nuovo\r\n");
        }
        ScriviTutto(set, "verifica di prima\r\n");
    };
    struct Caso {
        const char* Apertura;  // how the open read the file
        bool Altro;            // another program rewrote it since
        std::vector<std::string> Domande;
    };
    const Caso casi[] = {
        {"letto", false, {}},
        {"letto", true, {DomandaAltroProgramma(qv0)}},
        {"in parte", false, {incompleto}},
        {"in parte", true, {incompleto, DomandaAltroProgramma(qv0)}},
        {"non letto", false, {nonLetto}},
        {"non letto", true, {nonLetto, DomandaAltroProgramma(qv0)}},
    };
    for (const Caso& c : casi) {
        // Each answer in turn is "No" once, the ones before it "Sì"; then "Sì" to all.
        for (size_t no = 0; no <= c.Domande.size(); ++no) {
            SCOPED_TRACE(testing::Message() << c.Apertura << (c.Altro ? ", riscritto da un altro programma" : "")
                                            << (no < c.Domande.size() ? ", no alla domanda " : ", s\xC3\xAC a tutte")
                                            << (no < c.Domande.size() ? std::to_string(no + 1) : ""));
            fileAllApertura(c.Apertura);
            Apri(slab);
            if (c.Altro) DaUnAltroProgramma([&] { ScriviTutto(qv0, " 7 \r\nil lavoro di un altro\r\n"); });
            M.Diffusa.PassoDiffSup1 = 33;
            const auto prima = Contenuto(dir.Percorso());
            p.Msg.Risposte.assign(no, RispostaMsg::Si);
            if (no < c.Domande.size()) p.Msg.Risposte.push_back(RispostaMsg::No);
            const int esito = Salva();
            std::vector<std::string> chieste;
            for (const auto& v : p.Msg.Visti) {
                chieste.push_back(v.Testo);
                EXPECT_EQ(v.Pulsanti, PulsantiMsg::SiNo);
                EXPECT_EQ(v.Predefinita, RispostaMsg::No);
            }
            if (no < c.Domande.size()) {
                EXPECT_EQ(esito, -1);
                EXPECT_EQ(chieste, std::vector<std::string>(c.Domande.begin(), c.Domande.begin() + no + 1));
                EXPECT_TRUE(Contenuto(dir.Percorso()) == prima) << "nothing written, no temporary file left";
            } else {
                EXPECT_EQ(esito, 0);
                EXPECT_EQ(chieste, c.Domande);
                EXPECT_EQ(LeggiTutto(qv0), TestoArmature(M));
                EXPECT_EQ(LeggiTutto(set), TestoVerifica(M));
            }
            std::set<std::string> nomi;
            for (const auto& e : fs::directory_iterator(dir / "A")) nomi.insert(e.path().filename().string());
            EXPECT_EQ(nomi, (std::set<std::string>{"ARCHIMPA.AI0", "SOL1.QVR", "SOL1.QV0", "set0001.SET"}));
        }
    }
}

// Every way to the save asks the same, and "No" keeps the open project and the other's file:
// save as onto the open slab, the save before another slab is opened, the save at exit.
TEST_F(ComandiProva, OgniSalvataggioChiedeSeUnAltroProgrammaHaScritto) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0";
    const std::string altra = Slab("B", "SOL2.QVR");
    struct Via {
        const char* Nome;
        std::vector<RispostaMsg> Prima;  // the answers to the questions before it
        std::function<bool()> Salva;
    };
    const Via vie[] = {
        {"salva con nome sul file aperto", {},
         [&] {
             dialoghi.Scelte.push_back(slab);
             return SalvaConNome() == 0;
         }},
        {"salva prima di aprire", {RispostaMsg::Si},
         [&] {
             dialoghi.Scelte.push_back(altra);
             return ApriFile("QVR") == 0;
         }},
        {"salva all'uscita", {RispostaMsg::Si}, [] { return ChiusuraProgramma(); }},
    };
    for (const Via& v : vie) {
        SCOPED_TRACE(v.Nome);
        fs::remove(qv0);
        Apri(slab);
        ASSERT_TRUE(SalvaStatoUndo());
        M.Diffusa.PassoDiffSup1 = 33;
        DaUnAltroProgramma([&] { ScriviTutto(qv0, " 7 \r\naltro\r\n"); });
        const std::string modello = dump::StampaModello(M);
        const auto prima = Contenuto(dir.Percorso());
        for (RispostaMsg r : v.Prima) p.Msg.Risposte.push_back(r);
        p.Msg.Risposte.push_back(RispostaMsg::No);
        EXPECT_FALSE(v.Salva());
        ASSERT_EQ(p.Msg.Visti.size(), v.Prima.size() + 1);
        EXPECT_EQ(p.Msg.Visti.back().Testo, DomandaAltroProgramma(qv0));
        EXPECT_TRUE(Contenuto(dir.Percorso()) == prima) << "nothing written";
        EXPECT_EQ(M.Progetto.PercorsoSoletta, slab);
        EXPECT_EQ(dump::StampaModello(M), modello);
        EXPECT_TRUE(ProgettoModificato()) << "the edits still count as unsaved";
        PulisciUndo();
    }
}

// A save killed between its two renames leaves its reinforcement file beside the verification
// file of the save before, older by more than a few seconds: the next load names the pair apart,
// and the save after it writes both without saying it again. An older verification file that
// lands after the load is named by the save. A pair copied file by file, in either order, is not
// named, whatever its verification file ends with; nor is the pair of a reinforcement file the
// user chose not to keep, which the save replaces whole.
TEST_F(ComandiProva, CoppiaSeparataNominataAllAperturaOAlSalvataggio) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0", set = dir / "A/set0001.SET";
    const std::string separata = "Il file di verifica\n" + set + "\n\xC3\xA8 pi\xC3\xB9 vecchio del file delle armature\n" +
                                 qv0 +
                                 ": potrebbe non riportarne le armature.\n"
                                 "Il prossimo salvataggio li riscriver\xC3\xA0 entrambi.";
    auto invecchia = [](const std::string& file) {
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    };
    auto verificaDiAltri = [&] {
        Modello altro = M;
        altro.Diffusa.PassoDiffSup1 = 41;
        ScriviTutto(set, TestoVerifica(altro));
        fs::last_write_time(set, fs::last_write_time(qv0) - std::chrono::minutes(1));
    };
    // Each file written anew, in the order given, as a copy of the folder file by file.
    auto copiati = [&](std::vector<std::string> ordine) {
        return [=] {
            for (const std::string& f : ordine) ScriviTutto(f, LeggiTutto(f));
        };
    };
    auto interrotto = [&] {
        // The save before was made an hour ago.
        invecchia(qv0);
        invecchia(set);
        DaUnAltroProgramma([&] {
            M.Diffusa.PassoDiffSup1 = 33;
            Piatt.PassoSalvataggioProva = [](const std::string& passo) {
                if (passo == "rinomina") ::_exit(0);
            };
            Salva();
        });
    };
    struct Caso {
        const char* Nome;
        std::function<void()> PrimaDellApertura, DopoLApertura;
        bool DettoAllApertura, DettoAlSalvataggio;
        bool NonConservato = false;  // the slab changed since: its reinforcement not kept at the load
    };
    const Caso casi[] = {
        {"salvataggio interrotto tra le rinomine", interrotto, [] {}, true, false},
        {"armature non conservate all'apertura",
         [&] {
             interrotto();
             fs::last_write_time(slab, fs::last_write_time(slab) + std::chrono::hours(48));
         },
         [] {}, false, false, true},
        {"verifica di un altro salvataggio dopo l'apertura", [] {}, verificaDiAltri, false, true},
        {"verifica che finisce con la marca di un'altra armatura",
         [&] { ScriviTutto(set, LeggiTutto(set) + "/<armature 293 0123456789abcdef>\r\n"); }, [] {}, false, false},
        {"cartella copiata, la verifica per prima", copiati({set, qv0}), [] {}, false, false},
        {"cartella copiata, le armature per prime", copiati({qv0, set}), [] {}, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Apri(slab);
        ASSERT_EQ(Salva(), 0);
        c.PrimaDellApertura();
        const std::string armature = LeggiTutto(qv0), verifica = LeggiTutto(set);
        if (c.NonConservato) p.Msg.Risposte.push_back(RispostaMsg::No);
        dialoghi.Scelte.push_back(slab);
        ASSERT_EQ(ApriFile("QVR"), 0);
        EXPECT_EQ(LeggiTutto(qv0), armature);
        EXPECT_EQ(LeggiTutto(set), verifica) << "the load writes nothing";
        if (c.NonConservato) {
            ASSERT_FALSE(p.Msg.Visti.empty());
            EXPECT_NE(p.Msg.Visti[0].Testo.find("precedente armatura"), std::string::npos);
            p.Msg.Visti.erase(p.Msg.Visti.begin());
        }
        const std::vector<std::string> allApertura = c.DettoAllApertura ? std::vector{separata} : std::vector<std::string>{};
        std::vector<std::string> visti;
        for (const auto& v : p.Msg.Visti) visti.push_back(v.Testo);
        EXPECT_EQ(visti, allApertura);
        if (!p.Msg.Visti.empty()) {
            EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
            EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        }
        c.DopoLApertura();
        p.Msg.Visti.clear();
        M.Diffusa.PassoDiffSup1 = 34;
        ASSERT_EQ(Salva(), 0);
        visti.clear();
        for (const auto& v : p.Msg.Visti) visti.push_back(v.Testo);
        EXPECT_EQ(visti, c.DettoAlSalvataggio ? std::vector{separata} : std::vector<std::string>{});
        EXPECT_EQ(LeggiTutto(qv0), TestoArmature(M));
        EXPECT_EQ(LeggiTutto(set), TestoVerifica(M));
        // The pair is whole again: nothing to say.
        p.Msg.Visti.clear();
        dialoghi.Scelte.push_back(slab);
        ASSERT_EQ(ApriFile("QVR"), 0);
        EXPECT_TRUE(p.Msg.Visti.empty());
        std::set<std::string> nomi;
        for (const auto& e : fs::directory_iterator(dir / "A")) nomi.insert(e.path().filename().string());
        EXPECT_EQ(nomi, (std::set<std::string>{"ARCHIMPA.AI0", "SOL1.QVR", "SOL1.QV0", "set0001.SET"}))
            << "what the interrupted save left has gone with the next";
    }
}

// Memory that runs out in a save stops every file command that runs one with a message naming
// the files it would have replaced, both of the pair when it was the project's save: the open
// project as it was, its edits still unsaved, the files on disk as they were and nothing left
// beside them. The program goes on.
TEST_F(ComandiProva, OgniSalvataggioSenzaMemoriaFallisceConUnMessaggio) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0", set = dir / "A/set0001.SET";
    const std::string altra = Slab("B", "SOL2.QVR"), nuova = dir / "A/NUOVA.QVR";
    const std::string coppia = "Memoria insufficiente per scrivere i file:\n" + qv0 + "\n" + set +
                               "\nI file esistenti non sono stati modificati.";
    struct Caso {
        const char* Nome;
        std::string Bersaglio;   // the file being made when memory runs out
        const char* Passo;       // or the step of the save where it does
        std::vector<RispostaMsg> Risposte;  // to the questions before the save
        std::function<bool()> Comando;      // true when it went through
        std::string Messaggio;
    };
    const Caso casi[] = {
        {"salva, la verifica", set, nullptr, {}, [] { return Salva() == 0; }, coppia},
        {"salva, prima delle rinomine", qv0, "controllo", {}, [] { return Salva() == 0; }, coppia},
        {"salva con nome", nuova, nullptr, {},
         [&] {
             dialoghi.Scelte.push_back(nuova);
             return SalvaConNome() == 0;
         },
         MessaggioMemoria(nuova)},
        {"salva prima di aprire", qv0, nullptr, {RispostaMsg::Si},
         [&] {
             dialoghi.Scelte.push_back(altra);
             return ApriFile("QVR") == 0;
         },
         coppia},
        {"salva all'uscita", set, nullptr, {RispostaMsg::Si}, [] { return ChiusuraProgramma(); }, coppia},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Apri(slab);
        ASSERT_EQ(Salva(), 0);
        ASSERT_TRUE(SalvaStatoUndo());
        M.Diffusa.PassoDiffSup1 = 33;
        const std::string modello = dump::StampaModello(M);
        const auto prima = Contenuto(dir.Percorso());
        for (RispostaMsg r : c.Risposte) p.Msg.Risposte.push_back(r);
        if (c.Passo) {
            Piatt.PassoSalvataggioProva = [&](const std::string& passo) {
                if (passo == c.Passo) throw std::bad_alloc();
            };
        } else {
            Piatt.ErroreCreazioneProva = MemoriaEsauritaPer(c.Bersaglio);
        }
        bool fatto = true;
        EXPECT_NO_THROW(fatto = c.Comando());
        Piatt.PassoSalvataggioProva = nullptr;
        Piatt.ErroreCreazioneProva = nullptr;
        EXPECT_FALSE(fatto);
        ASSERT_EQ(p.Msg.Visti.size(), c.Risposte.size() + 1);
        EXPECT_EQ(p.Msg.Visti.back().Testo, c.Messaggio);
        EXPECT_EQ(p.Msg.Visti.back().Titolo, "Attenzione!");
        EXPECT_TRUE(Contenuto(dir.Percorso()) == prima) << "nothing written, no temporary or lock file left";
        EXPECT_EQ(M.Progetto.PercorsoSoletta, slab);
        EXPECT_EQ(dump::StampaModello(M), modello);
        EXPECT_TRUE(ProgettoModificato()) << "the edits still count as unsaved";
        PulisciUndo();
    }
}

namespace {

// A save of the open project in another process, as another program that opened it at the same
// time: its own work (a diffuse spacing of `passo` with the residuals it gives), its answers to
// the questions, and a hold at one step of the save until it is let go.
class SalvataggioInAltroProcesso {
public:
    SalvataggioInAltroProcesso(PiattaformaProva& p, float passo, std::vector<RispostaMsg> risposte,
                               std::string fermaA = {}) {
        int pronto[2];
        if (::pipe(pronto) != 0 || ::pipe(via_) != 0) return;
        if (::pipe(messaggi_) != 0) return;
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pronto[0]);
            ::close(messaggi_[0]);
            Lavoro(M, passo);
            p.Msg.Visti.clear();
            p.Msg.Risposte.assign(risposte.begin(), risposte.end());
            Piatt.PassoSalvataggioProva = [&](const std::string& passo) {
                if (passo != fermaA) return;
                char c = 'f';
                if (::write(pronto[1], &c, 1) != 1 || ::read(via_[0], &c, 1) != 1) ::_exit(9);
            };
            const int esito = Salva();
            std::string visti;
            for (const auto& m : p.Msg.Visti) visti += m.Testo + '\x1e';
            if (::write(messaggi_[1], visti.data(), visti.size()) != static_cast<ssize_t>(visti.size())) ::_exit(9);
            ::_exit(esito == 0 ? 0 : 1);
        }
        ::close(pronto[1]);
        ::close(messaggi_[1]);
        ::close(via_[0]);
        fermo_ = !fermaA.empty() && pid_ > 0 && LeggiByte(pronto[0], 120, "il salvataggio al passo " + fermaA) == 'f';
        ::close(pronto[0]);
    }
    ~SalvataggioInAltroProcesso() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(via_[1]);
        ::close(messaggi_[0]);
    }
    // Held at its step, with the lock.
    bool Fermo() const { return fermo_; }
    // Still running (waiting for the lock, say).
    bool InCorso() {
        if (pid_ <= 0) return false;
        const pid_t r = ::waitpid(pid_, &stato_, WNOHANG);
        if (r == pid_) pid_ = -1;  // ended: its status is kept
        return r == 0;
    }
    void Riprendi() {
        const char c = 'v';
        EXPECT_EQ(::write(via_[1], &c, 1), 1);
    }
    // Waits for the end of the save: true when it saved; `messaggi` the texts it showed.
    bool Esito(std::vector<std::string>& messaggi) {
        // The child writes its few messages and ends: once it has ended, the pipe holds them all.
        if (pid_ > 0) stato_ = AttendiFiglio(pid_, 120, "il salvataggio nell'altro processo");
        pid_ = -1;
        std::string visti;
        char buf[4096];
        for (ssize_t n; (n = ::read(messaggi_[0], buf, sizeof buf)) > 0;) visti.append(buf, static_cast<size_t>(n));
        for (size_t i = 0, j; (j = visti.find('\x1e', i)) != std::string::npos; i = j + 1)
            messaggi.push_back(visti.substr(i, j - i));
        EXPECT_TRUE(WIFEXITED(stato_) && WEXITSTATUS(stato_) <= 1) << "the save ran to its end";
        return WIFEXITED(stato_) && WEXITSTATUS(stato_) == 0;
    }
    // The work this program saves into `m`.
    static void Lavoro(Modello& m, float passo) {
        m.Diffusa.PassoDiffInf1 = passo;
        CalcAreeDiffuse(m);
        DetraiArmatureNodi(-1, m);
    }

private:
    pid_t pid_ = -1;
    int stato_ = 0;
    int via_[2] = {-1, -1};
    int messaggi_[2] = {-1, -1};
    bool fermo_ = false;
};

}  // namespace

// Two programs save one project at once, the first held at a step of its save with the lock:
// the second waits for it and then asks before it replaces the first one's work, or gives up
// with a message when the first holds on too long. In every order the reinforcement and
// verification files on disk are one save's pair, and no save replaces another's unasked.
TEST_F(ComandiProva, DueProgrammiSalvanoUnaCoppiaAllaVolta) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0", set = dir / "A/set0001.SET";
    struct Caso {
        const char* Passo;  // where the first save is held
        RispostaMsg Risposta;  // the second's answer to the question
        bool Scade;          // the second stops waiting while the first is held
    };
    const Caso casi[] = {
        {"controllo", RispostaMsg::Si, false}, {"controllo", RispostaMsg::No, false},
        {"rinomina", RispostaMsg::Si, false},  {"rinomina", RispostaMsg::No, false},
        {"controllo", RispostaMsg::Si, true},  {"rinomina", RispostaMsg::Si, true},
    };
    for (const bool precedente : {false, true}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.Passo << (c.Risposta == RispostaMsg::Si ? " si" : " no")
                                            << (c.Scade ? " scade" : "")
                                            << (precedente ? ", file salvato prima dell'apertura" : ""));
            fs::remove(qv0);
            fs::remove(set);
            if (precedente) {
                Apri(slab);
                ASSERT_EQ(Salva(), 0);
            }
            Apri(slab);
            auto coppia = [&](float passo) {
                Modello m = M;
                SalvataggioInAltroProcesso::Lavoro(m, passo);
                m.Progetto.DataSoletta = DataFile(slab);
                return std::pair(TestoArmature(m), TestoVerifica(m));
            };
            const auto primo = coppia(31), secondo = coppia(32);
            ASSERT_NE(primo.first, secondo.first);
            ASSERT_NE(primo.second, secondo.second);

            SalvataggioInAltroProcesso a(p, 31, {}, c.Passo);
            ASSERT_TRUE(a.Fermo());
            Piatt.AttesaBlocco = c.Scade ? 200 : 60000;
            SalvataggioInAltroProcesso b(p, 32, {c.Risposta});
            std::vector<std::string> messaggiA, messaggiB;
            bool salvatoB = false;
            if (c.Scade) {
                salvatoB = b.Esito(messaggiB);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_TRUE(b.InCorso()) << "the second save waits for the first";
            }
            a.Riprendi();
            EXPECT_TRUE(a.Esito(messaggiA));
            EXPECT_TRUE(messaggiA.empty()) << "the first found the file as it had opened it";
            if (!c.Scade) salvatoB = b.Esito(messaggiB);

            ASSERT_EQ(messaggiB.size(), 1u);
            if (c.Scade) {
                EXPECT_EQ(messaggiB[0], "Un altro programma sta salvando il file\n" + qv0 +
                                            "\nIl salvataggio non \xC3\xA8 stato eseguito: riprovare tra qualche "
                                            "istante.");
            } else {
                EXPECT_EQ(messaggiB[0], DomandaAltroProgramma(qv0)) << "asked from what the first left";
            }
            const bool vinceB = !c.Scade && c.Risposta == RispostaMsg::Si;
            EXPECT_EQ(salvatoB, vinceB);
            const auto& atteso = vinceB ? secondo : primo;
            EXPECT_TRUE(LeggiTutto(qv0) == atteso.first) << "reinforcement file of the " << (vinceB ? "second" : "first");
            EXPECT_TRUE(LeggiTutto(set) == atteso.second) << "verification file of the same save";
            std::set<std::string> nomi;
            for (const auto& e : fs::directory_iterator(dir / "A")) nomi.insert(e.path().filename().string());
            EXPECT_EQ(nomi, (std::set<std::string>{"ARCHIMPA.AI0", "SOL1.QVR", "SOL1.QV0", "set0001.SET"}))
                << "no temporary or lock file left";
        }
    }
}

// What stands at the lock's name and is no lock file to take stops every save with a message
// naming it: two programs saving at once write nothing, and each says why. Only a file system
// that keeps no locks lets a save go on unlocked (below).
TEST_F(ComandiProva, VoceAlPostoDelBloccoFermaOgniSalvataggio) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0", blocco = qv0 + ".~lock";
    struct Caso {
        const char* Nome;
        std::function<void()> Fai;
        bool DaUtenteComune;  // the saves run as an ordinary user
    };
    std::vector<Caso> casi = {
        {"cartella", [&] { fs::create_directory(blocco); }, false},
        {"collegamento pendente", [&] { fs::create_symlink("nessuno", blocco); }, false},
    };
    if (::geteuid() == 0)
        casi.push_back({"file di un altro utente",
                        [&] {
                            ScriviTutto(blocco, "");
                            const Utente altro = AltroUtente();
                            ASSERT_EQ(::chown(blocco.c_str(), altro.Uid, altro.Gid), 0);
                            ASSERT_EQ(::chmod(blocco.c_str(), 0600), 0);
                        },
                        true});
    ASSERT_EQ(::chmod(dir.Percorso().c_str(), 0755), 0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        fs::remove_all(blocco);
        Apri(slab);
        ASSERT_EQ(Salva(), 0);
        Apri(slab);
        c.Fai();
        const auto prima = Contenuto(dir.Percorso());
        auto corsa = [&] {
            SalvataggioInAltroProcesso a(p, 31, {RispostaMsg::Si}), b(p, 32, {RispostaMsg::Si});
            std::vector<std::string> messaggiA, messaggiB;
            EXPECT_FALSE(a.Esito(messaggiA));
            EXPECT_FALSE(b.Esito(messaggiB));
            const std::vector<std::string> attesi = {MessaggioBloccoInutilizzabile(blocco)};
            EXPECT_EQ(messaggiA, attesi);
            EXPECT_EQ(messaggiB, attesi);
        };
        if (c.DaUtenteComune) ComeUtente(UtenteComune(), corsa);
        else corsa();
        EXPECT_TRUE(Contenuto(dir.Percorso()) == prima) << "neither file of the pair written";
        EXPECT_TRUE(fs::exists(fs::symlink_status(blocco))) << "the entry stays as it was";
        std::set<std::string> nomi;
        for (const auto& e : fs::directory_iterator(dir / "A")) nomi.insert(e.path().filename().string());
        EXPECT_EQ(nomi, (std::set<std::string>{"ARCHIMPA.AI0", "SOL1.QVR", "SOL1.QV0", "set0001.SET",
                                               "SOL1.QV0.~lock"}))
            << "no temporary file left";
    }
    fs::remove_all(blocco);
}

// On a folder that keeps no locks (some network folders) the save goes on unlocked: both files
// are written, and the first save of the project there says once that the folder keeps no locks.
TEST_F(ComandiProva, SalvaSenzaBlocchiNellaCartella) {
    const std::string senzaBlocchi = SenzaBlocchi(dir / "A");
    for (const int err : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        fs::remove(dir / "A/SOL1.QV0");
        fs::remove(dir / "A/set0001.SET");
        Apri(dir / "A/SOL1.QVR");
        int chiesto = 0;
        Piatt.ErroreBloccoProva = [&](const std::string&) { return ++chiesto, err; };
        M.Diffusa.PassoDiffInf1 = 31;
        EXPECT_EQ(Salva(), 0);
        Piatt.ErroreBloccoProva = nullptr;
        EXPECT_EQ(chiesto, 1);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, senzaBlocchi);
        EXPECT_EQ(p.Msg.Visti[0].Pulsanti, PulsantiMsg::Ok);
        EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        EXPECT_EQ(LeggiTutto(dir / "A/SOL1.QV0"), TestoArmature(M));
        EXPECT_EQ(LeggiTutto(dir / "A/set0001.SET"), TestoVerifica(M));
        EXPECT_FALSE(fs::exists(dir / "A/SOL1.QV0.~lock"));
        // Once: the next save of the project there says nothing.
        p.Msg.Visti.clear();
        Piatt.ErroreBloccoProva = [&](const std::string&) { return err; };
        M.Diffusa.PassoDiffInf1 = 32;
        EXPECT_EQ(Salva(), 0);
        Piatt.ErroreBloccoProva = nullptr;
        EXPECT_TRUE(p.Msg.Visti.empty());
        EXPECT_EQ(LeggiTutto(dir / "A/SOL1.QV0"), TestoArmature(M));
        // Another program's work is still not replaced unasked, also when it lands while this
        // save writes its files: with no lock to keep it out, the question comes from a look at
        // the file right before the renames.
        for (const bool durante : {false, true}) {
            SCOPED_TRACE(durante ? "scritto durante il salvataggio" : "scritto prima");
            if (durante) {  // from a project opened afresh, with no files of its own yet
                fs::remove(dir / "A/SOL1.QV0");
                fs::remove(dir / "A/set0001.SET");
                Apri(dir / "A/SOL1.QVR");
                M.Diffusa.PassoDiffInf1 = 31;
            }
            auto altro = [&] { DaUnAltroProgramma([&] { ScriviTutto(dir / "A/SOL1.QV0", " 7 \r\naltro\r\n"); }); };
            if (durante) {
                // Once the reinforcement's temporary file is written, as the verification's is made.
                Piatt.ErroreCreazioneProva = [&](const std::string& percorso) {
                    if (fs::path(percorso).filename() == "set0001.SET") altro();
                    return 0;
                };
            } else {
                altro();
            }
            Piatt.ErroreBloccoProva = [&](const std::string&) { return err; };
            p.Msg.Risposte.push_back(RispostaMsg::No);
            EXPECT_EQ(Salva(), -1);
            Piatt.ErroreBloccoProva = nullptr;
            Piatt.ErroreCreazioneProva = nullptr;
            // A project opened afresh is told of the locks again, before the question.
            ASSERT_EQ(p.Msg.Visti.size(), durante ? 2u : 1u);
            if (durante) {
                EXPECT_EQ(p.Msg.Visti[0].Testo, senzaBlocchi);
            }
            EXPECT_EQ(p.Msg.Visti.back().Testo, DomandaAltroProgramma(dir / "A/SOL1.QV0"));
            EXPECT_EQ(LeggiTutto(dir / "A/SOL1.QV0"), " 7 \r\naltro\r\n");
            if (durante) {
                EXPECT_FALSE(fs::exists(dir / "A/set0001.SET")) << "no verification file of this save";
            }
        }
    }
}

// In a folder that keeps no locks another save of the project can land between this one's
// renames or right after them: the save looks at the files on disk after its renames and names
// the one that is not its own, and fails.
TEST_F(ComandiProva, SalvataggiSovrappostiSenzaBlocchi) {
    const std::string slab = dir / "A/SOL1.QVR", qv0 = dir / "A/SOL1.QV0", set = dir / "A/set0001.SET";
    auto sovrapposto = [](const std::string& file) {
        return "Un altro salvataggio dello stesso progetto si \xC3\xA8 sovrapposto a questo: il file\n" + file +
               "\nnon \xC3\xA8 quello scritto da questo salvataggio.\nSalvare di nuovo il progetto.";
    };
    Modello altro;
    struct Caso {
        const char* Nome;
        const char* Passo;                // where the other save lands
        std::function<void()> Altro;      // what it does there
        std::string Nominato;             // the file named
    };
    const Caso casi[] = {
        {"un altro salvataggio tra le rinomine", "rinomina",
         [&] {
             // The whole save of another program, which finds this one's reinforcement file and
             // replaces it.
             Piatt.PassoSalvataggioProva = nullptr;
             M = altro;
             p.Msg.Risposte.push_back(RispostaMsg::Si);
             if (Salva() != 0) ::_exit(1);
         },
         qv0},
        {"la verifica di un altro dopo le rinomine", "rinominati",
         [&] {
             // Another design: another steel provided at a node.
             Modello diverso = altro;
             diverso.Analisi.Nodi[0].ResInf1 -= 1;
             ScriviTutto(set, TestoVerifica(diverso));
         },
         set},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Apri(slab);
        altro = M;
        altro.Diffusa.PassoDiffSup1 = 41;
        M.Diffusa.PassoDiffSup1 = 33;
        Piatt.ErroreBloccoProva = [](const std::string&) { return ENOLCK; };
        Piatt.PassoSalvataggioProva = [&](const std::string& passo) {
            if (passo == c.Passo) DaUnAltroProgramma(c.Altro);
        };
        EXPECT_EQ(Salva(), -1);
        Piatt.ErroreBloccoProva = nullptr;
        Piatt.PassoSalvataggioProva = nullptr;
        ASSERT_EQ(p.Msg.Visti.size(), 2u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, SenzaBlocchi(dir / "A"));
        EXPECT_EQ(p.Msg.Visti[1].Testo, sovrapposto(c.Nominato));
        EXPECT_EQ(p.Msg.Visti[1].Titolo, "Attenzione!");
        EXPECT_NE(LeggiTutto(c.Nominato), c.Nominato == qv0 ? TestoArmature(M) : TestoVerifica(M));
        std::set<std::string> nomi;
        for (const auto& e : fs::directory_iterator(dir / "A")) nomi.insert(e.path().filename().string());
        EXPECT_EQ(nomi, (std::set<std::string>{"ARCHIMPA.AI0", "SOL1.QVR", "SOL1.QV0", "set0001.SET"}));
        fs::remove(qv0);
        fs::remove(set);
    }
}

// Another user leaves the slab's verification file as a link to a file of the user who will
// save in a shared project folder: the save refuses it by name and writes nothing, neither file
// of the pair; through the user's own link it writes as always. As root and as an ordinary user.
TEST_F(ComandiProva, SalvaNonSegueIlCollegamentoDiUnAltroUtente) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user or become one";
    const Utente altro = AltroUtente();
    ASSERT_EQ(::chmod(dir.Percorso().c_str(), 0755), 0);
    fs::create_directories(dir / "config");
    ASSERT_EQ(::chmod((dir / "config").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((dir / "A").c_str(), 0777), 0);
    const std::string set = dir / "A/set0001.SET";
    for (const bool root : {true, false}) {
        const Utente io = root ? Utente{0, 0} : UtenteComune();
        fs::create_directories(dir / "casa");
        ASSERT_EQ(::chown((dir / "casa").c_str(), io.Uid, io.Gid), 0);
        const std::string mio = dir / "casa/mio.SET";
        for (const bool dellAltro : {true, false}) {
            SCOPED_TRACE(testing::Message() << (root ? "root" : "utente comune") << ", collegamento "
                                            << (dellAltro ? "di un altro" : "proprio"));
            fs::remove(set);
            fs::remove(dir / "A/SOL1.QV0");
            fs::remove_all(dir / "config/vilmor");  // the recent list, made by whoever saves
            ScriviTutto(mio, "il mio file\r\n");
            ASSERT_EQ(::chown(mio.c_str(), io.Uid, io.Gid), 0);
            ASSERT_EQ(::chmod(mio.c_str(), 0600), 0);
            fs::create_symlink(mio, set);
            const Utente proprietario = dellAltro ? altro : io;
            ASSERT_EQ(::lchown(set.c_str(), proprietario.Uid, proprietario.Gid), 0);
            const auto prima = Contenuto(dir.Percorso());
            auto salva = [&] {
                Apri(dir / "A/SOL1.QVR");
                M.Diffusa.PassoDiffInf1 = 31;
                if (dellAltro) {
                    EXPECT_EQ(Salva(), -1);
                    ASSERT_EQ(p.Msg.Visti.size(), 1u);
                    EXPECT_EQ(p.Msg.Visti[0].Testo, "Il file " + set +
                                                        " \xC3\xA8 un collegamento simbolico di un altro utente: "
                                                        "non \xC3\xA8 stato seguito e non \xC3\xA8 stato scritto "
                                                        "nulla.");
                } else {
                    EXPECT_EQ(Salva(), 0);
                    EXPECT_TRUE(p.Msg.Visti.empty());
                    EXPECT_EQ(LeggiTutto(mio), TestoVerifica(M));
                }
            };
            if (root) salva();
            else ComeUtente(io, salva);
            EXPECT_TRUE(fs::is_symlink(set));
            if (dellAltro) {
                EXPECT_TRUE(Contenuto(dir.Percorso()) == prima) << "the user's file byte for byte, nothing else written";
            } else {
                EXPECT_TRUE(fs::exists(dir / "A/SOL1.QV0"));
            }
            std::set<std::string> nomi;
            for (const auto& e : fs::directory_iterator(dir / "A")) nomi.insert(e.path().filename().string());
            for (const auto& e : fs::directory_iterator(dir / "casa")) nomi.insert(e.path().filename().string());
            std::set<std::string> attesi = {"ARCHIMPA.AI0", "SOL1.QVR", "set0001.SET", "mio.SET"};
            if (!dellAltro) attesi.insert("SOL1.QV0");
            EXPECT_EQ(nomi, attesi) << "no temporary or lock file left";
        }
    }
}

TEST(CopiaFileSicura, ModoECollegamentoDellaDestinazione) {
    struct Caso {
        const char* Nome;
        int Esistente;      // mode of a file already at the target, -1 for none
        bool Collegamento;  // the target is a link to that file in another folder
        mode_t Umask;
        unsigned Atteso;
    };
    const Caso casi[] = {
        {"nuovo file: modo dell'origine", -1, false, 022, 0640},
        {"nuovo file: meno la umask", -1, false, 077, 0600},
        {"file sostituito: il suo modo", 0660, false, 022, 0660},
        {"collegamento: resta tale", 0660, true, 022, 0660},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        PiattaformaProva p;
        CartellaTemp dir;
        fs::create_directories(dir / "A");
        fs::create_directories(dir / "B");
        const std::string origine = dir / "A/SOL1.QVR";
        ScriviTutto(origine, "la soletta\r\n");
        ASSERT_EQ(::chmod(origine.c_str(), 0640), 0);
        const std::string dest = dir / "A/COPIA.QVR";
        const std::string finale = c.Collegamento ? dir / "B/VERA.QVR" : dest;
        if (c.Esistente >= 0) {
            ScriviTutto(finale, "vecchia");
            ASSERT_EQ(::chmod(finale.c_str(), static_cast<mode_t>(c.Esistente)), 0);
        }
        if (c.Collegamento) fs::create_symlink("../B/VERA.QVR", dest);
        const mode_t vecchiaUmask = ::umask(c.Umask);
        const bool ok = CopiaFileSicura(origine, dest);
        ::umask(vecchiaUmask);
        ASSERT_TRUE(ok);
        EXPECT_EQ(fs::is_symlink(dest), c.Collegamento);
        EXPECT_EQ(LeggiTutto(finale), "la soletta\r\n");
        struct stat so {}, sd {};
        ASSERT_EQ(::stat(origine.c_str(), &so), 0);
        ASSERT_EQ(::stat(finale.c_str(), &sd), 0);
        EXPECT_EQ(sd.st_mode & 07777, c.Atteso);
        EXPECT_EQ(sd.st_mtim.tv_sec, so.st_mtim.tv_sec) << "the copy keeps the slab's time of last change";
        EXPECT_EQ(sd.st_mtim.tv_nsec, so.st_mtim.tv_nsec);
        // The source, the copy and, read through it, the link.
        EXPECT_EQ(Contenuto(dir.Percorso()).size(), c.Collegamento ? 3u : 2u) << "no temporary file left";
        EXPECT_TRUE(p.Msg.Visti.empty());
    }
}

TEST_F(ComandiProva, ImportaDalDialogo) {
    Apri(dir / "A/SOL1.QVR");
    EXPECT_EQ(ComandoImporta(), -1) << "cancelled";
    EXPECT_EQ(ErroreOperazione, -1);
    ASSERT_EQ(dialoghi.Domande.size(), 1u);
    const auto& d = dialoghi.Domande[0];
    EXPECT_FALSE(d.Salva);
    EXPECT_EQ(d.R.Cartella, dir / "A");
    EXPECT_EQ(d.R.Titolo, "Importa armature");
    EXPECT_EQ(d.R.Filtro, "File dati (*.QV0)|*.QV0");
    EXPECT_EQ(d.R.NomeIniziale, "*.QV0");
    EXPECT_EQ(d.R.Estensione, "QV0");
    EXPECT_TRUE(p.Msg.Visti.empty());
    EXPECT_EQ(M.Zone.UltimaZona, -1);

    dialoghi.Scelte.push_back(std::string(VILMOR_DATI_PROVA) + "/dump/SOL1.QV0");
    EXPECT_EQ(ComandoImporta(), 0);
    ASSERT_EQ(p.Msg.Visti.size(), 1u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, "Trovate  1 armature integrative.\n 1 importate.");
    EXPECT_EQ(M.Zone.UltimaZona, 0);
}
