// The reinforcement file ".QV0" beside the slab file: diffuse mesh, zones with their outlines,
// sections, dimensions and the outline as edited. The undo snapshots use the same format.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BloccoFile.h"
#include "base/FileTesto.h"
#include "model/AreaLavoro.h"
#include "model/definizioni.h"

namespace vilmor {

class LettoreTesto;

inline constexpr int VersioneArmature = 7;

// The slab path with its ".QVR" extension (any case) turned into ".QV0", real case kept.
std::string NomeFileArmature(const std::string& percorsoSoletta);
// The reinforcement file of a slab as found on disk (exact name, then any case); the plain
// name when none exists.
std::string TrovaFileArmature(const std::string& percorsoSoletta);

// The whole model in the current format, as bytes of the file.
std::string TestoArmature(const Modello& m);
// Zone z with its outline (vertices 0 .. UltVertice of `contorno`) as the reinforcement file
// keeps them: written and read back, so that a save and the next load give back these very
// values. False, with nothing changed, for a zone the file could not hold.
bool ZonaComeNelFile(Zona& z, std::vector<Punto>& contorno);
// Writes the whole model in the current format; false (after the message) when it failed.
bool ScriviArmature(const std::string& percorso, const Modello& m, bool avvisa = true);

enum class EsitoArmature {
    Letto,          // read and committed
    NonConservato,  // the user chose not to keep the reinforcement of a changed slab
    Ignorato,       // newer version, another slab's file or malformed: reported, nothing read
};

// What a reinforcement file holds beyond where work may stand on the slab (model/AreaLavoro.h),
// left out when it was read: the indices in the file of sections and dimensions, and the edited
// outline (the slab file's stays).
struct ArmatureTralasciate {
    std::vector<int> Sezioni, Quote;
    bool Contorno = false;
    bool Vuoto() const { return Sezioni.empty() && Quote.empty() && !Contorno; }
};

// Reads a reinforcement file into the model. With `domanda` > 0 a changed slab file asks
// whether to keep the reinforcement. The file is parsed whole and committed only when good: each
// line holding its own values, the closing line of the outline last, nothing after it.
// The node residuals are the caller's to bring up to date. Where work lies never makes a file
// unreadable: zones are read as stored; labels and marks beyond the area of work come to its
// edge; sections and dimensions beyond it, and an edited outline beyond AreaContorno, are left
// out and listed in `tralasciate`. `letta`, when given, receives the fingerprint of the bytes
// read, whatever became of them.
EsitoArmature LeggiArmature(const std::string& percorso, int domanda, Modello& m, ImprontaFile* letta = nullptr,
                            ArmatureTralasciate* tralasciate = nullptr);

// The header that follows the version line of a file of version v: the slab's time stamp
// (from version 4), its number, the bent-anchorage switch (from version 7, any value but 0 read
// as 1), the diffuse mesh and the chairs; the origin is skipped. Every line, the version's too,
// holds its own values and no more. Throws ErroreLettura on a line that does not, on a
// malformed value, on a diameter (chairs too) beyond DiamMassimoFile and on a spacing or chair
// step that is neither 0 nor within PassoMinimoFile .. LimitePianta.
struct TestataArmature {
    std::string Stamp;
    int Numero = 0;
    std::optional<int> Piega;
    int DiamDiffSup1 = 0, DiamDiffInf1 = 0, DiamDiffSup2 = 0, DiamDiffInf2 = 0;
    float PassoDiffSup1 = 0, PassoDiffInf1 = 0, PassoDiffSup2 = 0, PassoDiffInf2 = 0;
    int DiamCavalletti = 0;
    float PassoCavalletti1 = 0, PassoCavalletti2 = 0;
};
void LeggiTestataArmature(LettoreTesto& l, int v, TestataArmature& t);

// The zone list of a file of version v: line Z0, then every zone block with its outline, each
// line holding its own values and no more. Throws ErroreLettura on a malformed or truncated
// list, more than MaxZone zones, a zone whose kind is none of its values, a direction beyond 16
// bits (any other value but 0 is read as 1), a point beyond LimitePianta, a spacing or width
// neither 0 nor within PassoMinimoZona .. LimitePianta, or a cover outside 0 ..
// SpessoreMassimo. A curb's legs are any count.
void LeggiZoneArmature(LettoreTesto& l, int v, int& ultimaZona, std::vector<Zona>& zone,
                       std::vector<std::vector<Punto>>& vertici);

// Load step: the reinforcement file beside the slab, or the automatic dimensions when none
// (Ignorato then too). Records what the file held (or that there was none) for the next save,
// and what was left out of it (`tralasciate`, and the file as one the next save asks about). A
// verification file left apart from the reinforcement file read (CoppiaSeparata) is named
// (`VerificaSeparata`).
EsitoArmature CaricaArmature(const std::string& percorsoSoletta, int domanda, Modello& m,
                             ArmatureTralasciate* tralasciate = nullptr);

// Memory ran out in a save before it replaced either file: "Memoria insufficiente per scrivere i
// file:", the two paths, "I file esistenti non sono stati modificati." (MessaggioMemoria of the
// reinforcement file when the slab number names no verification file).
std::string MessaggioMemoriaCoppia(const std::string& armature, const std::string& set);

// What a save of the reinforcement found before replacing anything on disk.
enum class ConflittoSalvataggio {
    NonLetto,              // the file the open could not read (or read not at all) is still there
    Incompleto,            // the open left sections, dimensions or the outline out of it
    ScrittoDaAltri,        // another program wrote it since this one last read or wrote it
    SalvataggioInCorso,    // another program held the project's lock for the whole wait
    BloccoInutilizzabile,  // at the lock's name stands what is no lock file to take
};
struct Conflitto {
    ConflittoSalvataggio Tipo;
    std::string Testo;  // the question to ask, or why the save cannot go on
    // A question whose "Sì" lets the save go on; the others stop it.
    bool Domanda() const { return Tipo <= ConflittoSalvataggio::ScrittoDaAltri; }
};

// The save of the reinforcement and of the verification file, as one transaction that shows
// nothing itself: Prepara writes both to temporary files beside their targets (nothing on disk
// is replaced yet) and lists every conflict that needs an answer and every notice; the caller
// shows the notices, asks about each conflict and then calls Conferma, which replaces both, or
// Annulla (or lets it go), which leaves the files on disk byte for byte and no temporary file
// behind. One save of a project at a time: from Prepara to the end of Conferma or Annulla the
// save holds the lock of the reinforcement file (BloccoFile), so no other save comes between the
// answers and the renames; another save waits for it (Piatt.AttesaBlocco). The load and each
// save record what the file held. The reinforcement file is written and renamed first, so a
// pair left apart shows in the files' times (CoppiaSeparata) and is named at the next load or
// save.
class SalvataggioArmature {
public:
    SalvataggioArmature() = default;
    SalvataggioArmature(const SalvataggioArmature&) = delete;
    SalvataggioArmature& operator=(const SalvataggioArmature&) = delete;
    ~SalvataggioArmature();

    // Sets `DataSoletta` from the slab file, takes the lock and writes both temporary files, then
    // looks at the reinforcement file on disk. False when the save cannot go on: a conflict that
    // stops it (another save, an unusable lock), a file that cannot be written or memory that
    // runs out (MessaggioMemoriaCoppia); Errore() says why, and nothing is written.
    bool Prepara(const std::string& percorsoSoletta, Modello& m);
    // Every conflict found: the questions in the order they are to be asked (the file not read
    // or read in part at the open, then the work of another program), or the one that stopped
    // the save.
    const std::vector<Conflitto>& Conflitti() const { return conflitti_; }
    // What the caller says before it asks: a folder that keeps no locks (once for the project and
    // that folder, `CartellaSenzaBlocchi`), a verification file on disk left apart from the
    // reinforcement file there (unless the load said so already, or did not take that
    // reinforcement file).
    const std::vector<std::string>& Avvisi() const { return avvisi_; }
    // The renames, the reinforcement file first, and the project recorded as saved to them. False
    // when one failed (Errore): the files not yet replaced stay as they were. A slab number that
    // names no verification file: the reinforcement is saved and Errore says so. Without a lock,
    // files on disk that are not those this save wrote (another save came between or after its
    // renames): false, and Errore names the first.
    bool Conferma(Modello& m);
    // Removes the temporary files and lets the lock go.
    void Annulla();
    // The message of a failed Prepara or Conferma.
    const std::string& Errore() const { return errore_; }

private:
    bool Ferma(ConflittoSalvataggio tipo, const std::string& testo);
    // Prepara up to its end.
    bool PreparaCoppia(const std::string& percorsoSoletta, Modello& m);
    bool ConfermaCoppia(Modello& m);
    std::string percorsoSoletta_, nome_, visteDi_, testo_, nomeSet_;
    std::unique_ptr<BloccoFile> blocco_;
    std::unique_ptr<FileInSostituzione> armature_, verifica_;
    std::vector<Conflitto> conflitti_;
    std::vector<std::string> avvisi_;
    bool senzaBlocco_ = false;      // the folder keeps no locks: the save goes on without
    ImprontaFile verificaScritta_;  // the verification file as this save wrote it
    std::string errore_;
};

// True when the stamp agrees with `DataSoletta` (same day and minute, hours within 1).
bool ConfrontaData(std::string& stamp, std::string& dataSoletta);
// Date and time of the last change of a file, "dd/MM/yyyy HH:mm:ss"; "" when unknown.
std::string DataFile(const std::string& percorso);

// A pause of the save sequence, unless `Piatt.PauseAttive` is off.
void Pausa(int ms);


}  // namespace vilmor
