// A file the user made read-only is never replaced by any writer of the program: the write
// fails with a message naming it, and the file stays byte for byte with its mode.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/ComandiFile.h"
#include "app/ScrittoriProva.h"
#include "app/EsportaSoletteDxf.h"
#include "base/FileTesto.h"
#include "model/FileArmature.h"
#include "model/FileImpostazioni.h"
#include "model/FileRecenti.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "report/Mod_RTF.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/UtentiProva.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

// Each target first holds the text "vecchio " plus its writer's name and gets mode 0444, so the
// checks below can tell from its content and mode whether anything touched it.
TEST(FileSolaLettura, NessunoScrittoreLoSostituisce) {
    BancoScrittori banco;
    PiattaformaProva& p = banco.p;
    const CartellaTemp& dir = banco.dir;
    const auto& scrittori = banco.scrittori;
    for (const Scrittore& s : scrittori) {
        ScriviTutto(s.Bersaglio, std::string("vecchio ") + s.Nome);
        ASSERT_EQ(::chmod(s.Bersaglio.c_str(), 0444), 0);
    }

    ComeUtenteNormale(dir.Percorso(), [&] {
        for (const Scrittore& s : scrittori) {
            SCOPED_TRACE(s.Nome);
            p.Msg.Visti.clear();
            // The entries in the folder are counted before the write; the same count afterwards
            // shows that no temporary or side file was left next to the refused target.
            const auto prima = fs::directory_iterator(dir.Percorso());
            const size_t quanti = static_cast<size_t>(std::distance(begin(prima), end(prima)));
            EXPECT_FALSE(s.Scrivi());
            ASSERT_EQ(p.Msg.Visti.size(), 1u);
            EXPECT_EQ(p.Msg.Visti[0].Testo, "Il file " + s.Bersaglio + " è di sola lettura: non è stato sostituito.");
            EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
            EXPECT_EQ(LeggiTutto(s.Bersaglio), std::string("vecchio ") + s.Nome);
            struct stat st {};
            ASSERT_EQ(::stat(s.Bersaglio.c_str(), &st), 0);
            // Masking with 07777 keeps only the permission, setuid, setgid and sticky bits, so the
            // file-type bits in st_mode do not affect the comparison with 0444.
            EXPECT_EQ(st.st_mode & 07777, 0444u);
            const auto dopo = fs::directory_iterator(dir.Percorso());
            EXPECT_EQ(static_cast<size_t>(std::distance(begin(dopo), end(dopo))), quanti) << "nothing left behind";
        }
        // The same file writable again is replaced.
        ASSERT_EQ(::chmod((dir / "C.rtf").c_str(), 0644), 0);
        // With write permission restored on C.rtf, the same save succeeds and shows no message, so
        // the earlier refusal depended only on the mode.
        p.Msg.Visti.clear();
        EXPECT_TRUE(SalvaRTF(dir / "C.rtf", "{\\rtf1 }"));
        EXPECT_TRUE(p.Msg.Visti.empty());
    });
}
