// Memory that runs out in a writer: the write fails with a message naming the file, the file
// on disk stays as it was and nothing is left beside it; the program goes on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/CaricaProgetto.h"
#include "app/ComandiFile.h"
#include "app/ScrittoriProva.h"
#include "base/FileTesto.h"
#include "base/ImprontaFile.h"
#include "base/Piattaforma.h"
#include "model/FileArmature.h"
#include "model/FileVerifica.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "report/Mod_RTF.h"
#include "support/GlobaliProva.h"
#include "support/MemoriaProcesso.h"
#include "support/Processi.h"
#include "support/SolettaGenerata.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Contenuto(const std::string& cartella) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        if (e.is_regular_file()) r[e.path().string()] = LeggiTutto(e.path().string());
    return r;
}

// The same by fingerprint, for folders whose files are too large to hold twice.
std::map<std::string, ImprontaFile> Impronte(const std::string& cartella) {
    std::map<std::string, ImprontaFile> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        if (e.is_regular_file()) r[e.path().string()] = ImprontaSuDisco(e.path().string()).value_or(ImprontaFile{});
    return r;
}

}  // namespace

// Memory runs out as each writer makes the file of its target, after the others of the same
// save were made: every writer of the program, and the undo snapshot's.
TEST(MemoriaEsaurita, OgniScrittoreFallisceConUnMessaggio) {
    BancoScrittori banco;
    PiattaformaProva& p = banco.p;
    std::vector<Scrittore> scrittori = banco.scrittori;
    scrittori.push_back({"stato per annullare", banco.dir / "UNSOL1.TMP",
                         [&] { return ScriviArmature(banco.dir / "UNSOL1.TMP", M); }});
    for (const Scrittore& s : scrittori) ScriviTutto(s.Bersaglio, std::string("vecchio ") + s.Nome);
    for (const Scrittore& s : scrittori) {
        SCOPED_TRACE(s.Nome);
        p.Msg.Visti.clear();
        const auto prima = Contenuto(banco.dir.Percorso());
        Piatt.ErroreCreazioneProva = MemoriaEsauritaPer(s.Bersaglio);
        bool scritto = true;
        EXPECT_NO_THROW(scritto = s.Scrivi());
        Piatt.ErroreCreazioneProva = nullptr;
        EXPECT_FALSE(scritto);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, s.SenzaMemoria);
        EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
        EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
        EXPECT_TRUE(Contenuto(banco.dir.Percorso()) == prima) << "every file as it was, no temporary or lock file";
    }
}

// A project of 100,000 nodes saved with little more memory than its load took: its verification
// file does not fit, and the save says so and writes nothing; so does a report larger than the
// memory left. With the memory back the same save goes through. In a process that ran nothing
// else: the memory the tests before it freed would take what the save needs.
TEST(MemoriaEsaurita, SalvataggioDiUnProgettoGrande) {
    if (!SpazioLimitabile) GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
    if (!InProcessoNuovo()) {
        const int stato = ProvaInUnProcessoNuovo(600, "il salvataggio con la memoria limitata");
        ASSERT_GE(stato, 0);
        ASSERT_TRUE(WIFEXITED(stato)) << "the save ended the program (signal " << WTERMSIG(stato) << ")";
        EXPECT_EQ(WEXITSTATUS(stato), 0) << "its checks failed (above)";
        return;
    }
    BlocchiGrandiAParte();
    GlobaliProva globali;
    CartellaTemp dir;
    AmbienteProva xdg("XDG_CONFIG_HOME", dir / "config");
    const std::string slab = dir / "SOL.QVR", set = dir / "set0001.SET", rtf = dir / "C.rtf";
    ScriviTutto(slab, SolettaInGriglia(100000, 400));
    fs::copy_file(std::string(VILMOR_ESEMPI) + "/solaio1/ARCHIMPA.AI0", dir / "ARCHIMPA.AI0");
    ScriviTutto(rtf, "{\\rtf1 vecchio}");
    PiattaformaProva p;
    ImpostaCartelle();
    ImpostaDefault();
    Piatt.PauseAttive = false;
    ASSERT_EQ(CaricaProgetto(slab), 0);
    ASSERT_EQ(M.Analisi.NumNodi, 100000);
    ASSERT_EQ(Salva(), 0);
    M.Diffusa.PassoDiffSup1 = 33;
    p.Msg.Visti.clear();
    // Every character a Windows-1252 one the report escapes in four bytes.
    std::string documento;
    for (int i = 0; i < 8 << 20; ++i) documento += "\xC3\xA8";
    const auto prima = Impronte(dir.Percorso());
    {
        LimiteMemoria limite(4 << 20);
        ASSERT_TRUE(limite.Attivo());
        int salvato = 0;
        bool computo = true;
        EXPECT_NO_THROW(salvato = Salva());
        EXPECT_NO_THROW(computo = SalvaRTF(rtf, documento));
        EXPECT_EQ(salvato, -1);
        EXPECT_FALSE(computo);
    }
    ASSERT_EQ(p.Msg.Visti.size(), 2u);
    EXPECT_EQ(p.Msg.Visti[0].Testo, MessaggioMemoriaCoppia(dir / "SOL.QV0", set));
    EXPECT_EQ(p.Msg.Visti[1].Testo, MessaggioMemoria(rtf));
    EXPECT_TRUE(Impronte(dir.Percorso()) == prima) << "every file as it was, no temporary or lock file";
    EXPECT_EQ(Salva(), 0);
    EXPECT_TRUE(LeggiTutto(set) == TestoVerifica(M));
}
