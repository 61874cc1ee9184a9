// Every writer of the program, each with the target it writes, for the tests that try them all
// on a target they must not replace.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ComandiFile.h"
#include "app/EsportaSoletteDxf.h"
#include "base/FileTesto.h"
#include "model/FileArmature.h"
#include "model/FileImpostazioni.h"
#include "model/FileRecenti.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "model/definizioni.h"
#include "report/Mod_RTF.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"

namespace vilmor::prova {

struct Scrittore {
    const char* Nome;
    std::string Bersaglio;
    std::function<bool()> Scrivi;
    // What it says when memory runs out as it makes Bersaglio: MessaggioMemoria of it, or for
    // the project's save the message naming both files of the pair.
    std::string SenzaMemoria = MessaggioMemoria(Bersaglio);
};

// The sample copied into `dir` as SOL1 and SOL2, the settings folder at dir/config, and the
// writers: the reinforcement and verification files, DXF 2000 and R12, the report, the settings,
// the recent files and the copy of save-as.
class OgniScrittore {
public:
    explicit OgniScrittore(const std::string& dir) {
        namespace fs = std::filesystem;
        const std::string campione = std::string(VILMOR_ESEMPI) + "/solaio1";
        for (const char* f : {"SOL1.QVR", "ARCHIMPA.AI0"}) fs::copy_file(campione + "/" + f, dir + "/" + f);
        // A second slab, whose files are not those of the first.
        fs::copy_file(campione + "/SOL1.QVR", dir + "/SOL2.QVR");
        fs::create_directories(dir + "/config");
        Dir.CartellaImpostazioni = dir + "/config";
        const std::string slab = dir + "/SOL1.QVR";
        m_.Progetto.NumeroSoletta = 1;
        m_.Progetto.CartellaLavoro = dir;
        m2_.Progetto.NumeroSoletta = 2;
        m2_.Progetto.CartellaLavoro = dir;
        Elenco = {
            {"armature", dir + "/SOL1.QV0", [this, slab] { return SalvaArmature(slab, m_); },
             MessaggioMemoriaCoppia(dir + "/SOL1.QV0", dir + "/set0001.SET")},
            {"verifica", dir + "/set0002.SET", [this, dir] { return SalvaArmature(dir + "/SOL2.QVR", m2_); },
             MessaggioMemoriaCoppia(dir + "/SOL2.QV0", dir + "/set0002.SET")},
            {"DXF 2000", dir + "/T.dxf",
             [dir] {
                 EsportaDxf.FormatoR12 = 0;
                 return EsportaSoletteDxf({"SOL2.QVR"}, dir, dir + "/T.dxf");
             }},
            {"DXF R12", dir + "/T12.dxf",
             [dir] {
                 EsportaDxf.FormatoR12 = 1;
                 return EsportaSoletteDxf({"SOL2.QVR"}, dir, dir + "/T12.dxf");
             }},
            {"computo", dir + "/C.rtf", [dir] { return SalvaRTF(dir + "/C.rtf", "{\\rtf1 }"); }},
            {"impostazioni", dir + "/config/Vilmor.ini", [] { return SalvaIni(); }},
            {"recenti", dir + "/config/Vilmor.MEM",
             [slab] {
                 Recenti.NumRecenti = 1;
                 Recenti.ElencoRecenti[0] = slab;
                 return SalvaMEM();
             }},
            {"copia della soletta", dir + "/COPIA.QVR",
             [slab, dir] { return CopiaFileSicura(slab, dir + "/COPIA.QVR"); }},
        };
    }
    OgniScrittore(const OgniScrittore&) = delete;  // the writers hold this object's models
    OgniScrittore& operator=(const OgniScrittore&) = delete;

    std::vector<Scrittore> Elenco;

private:
    Modello m_, m2_;
};

// What a test of every writer starts from: the globals kept and put back, messages recorded,
// default settings without pauses, a temporary folder and the writers aimed into it.
struct BancoScrittori {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    struct Predefinite {
        Predefinite() {
            ImpostaDefault();
            Piatt.PauseAttive = false;
        }
    } predefinite;
    OgniScrittore ogni{dir.Percorso()};
    const std::vector<Scrittore>& scrittori = ogni.Elenco;
};

}  // namespace vilmor::prova
