// Text files of the project: the value reader every file reader uses, and the writer of the
// print-zone line form. Files are Windows-1252 on disk; texts are UTF-8 in memory.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace vilmor {

enum class CausaLettura {
    FineFile,
    NumeroNonValido,
    ConteggioNonValido,
    IndiceFuoriIntervallo,
    ValoreFuoriIntervallo,  // a number the program cannot work with (a thickness of 0, a diameter of 1 km)
    MemoriaInsufficiente,   // the file's records do not fit in memory
    TroppiValoriRiga,       // a line holds more values than any line of the program's files can
    ValoriInEccesso,        // a line holds values beyond the record the format puts on it
    ValoriMancanti,         // a record the format puts on one line runs on to the next
    DatiOltreLaFine,        // something but blanks follows the file's last record
};

// Thrown at the first fault; the file readers turn it into the program's refusal.
struct ErroreLettura : std::exception {
    CausaLettura Causa;
    int Riga;  // 1-based line where the fault was met
    ErroreLettura(CausaLettura c, int r) : Causa(c), Riga(r) {}
    const char* what() const noexcept override { return "errore di lettura"; }
};

const char* TestoCausa(CausaLettura c);
// "File non leggibile:" LF path LF cause " (riga " n ")."
std::string MessaggioLettura(const std::string& percorso, const ErroreLettura& e);
// Shows that message with the exclamation icon and the title "Attenzione!".
void SegnalaErroreLettura(const std::string& percorso, const ErroreLettura& e);

// Text of a file of the analysis program that its format leaves unread: no reason to refuse the
// project, but named after the load, so that a file read out of step (a stray value) still shows.
enum class TipoNonLetto {
    DopoLaFine,    // text after the file's last section
    OltreTestata,  // a number after the values of a design-data header line of values alone
    OltreVertice,  // a number in the rest of a design-data corner's line
    // Whole design-data corner records, each on a line discarded after a corner that ended its
    // own: records of the mesh not read, every one counted.
    VerticiSaltati,
};
struct TestoNonLetto {
    std::string Percorso;
    int Riga = 0;  // where it starts (the first of them)
    TipoNonLetto Tipo = TipoNonLetto::DopoLaFine;
    // Of a kind counted (VerticiSaltati): how many, and the lines of the first few.
    int Conteggio = 0;
    std::vector<int> Righe{};
    static constexpr size_t RigheNominate = 5;
    // One more at line `riga`.
    void Conta(int riga);
};
// One message for them all: "Il testo che segue la fine dei dati non è stato letto:",
// "Valori oltre il record dell'intestazione non letti:" and "Valori oltre il record del vertice
// non letti:", each followed by a line for each of its files: the path and " (riga " n ")";
// "Record di vertice saltati (righe scartate dopo un vertice):" followed by the path, ": ", the
// count, " record" and its first lines (" (righe 19, 21, 23, 25, 27 e altre 3)").
std::string MessaggioTestoNonLetto(const std::vector<TestoNonLetto>& nonLetti);

// The number a value of a file holds, read as every reader takes one: one optional sign, digits
// with or without a point (".8", "5."), an exponent written with E or D, as Fortran output
// writes it ("0.0D+00"). No value for anything else: a word, "2a", "nan", "inf", a hexadecimal
// number, one no double holds, one longer than any number of the files.
std::optional<double> ValoreNumerico(std::string_view valore);

// How many of the values `testo` starts with, up to `massimo`, read as numbers (ValoreNumerico),
// one after another. Values are separated by blanks and commas, as the readers separate them;
// a ";" also ends one, as the analysis program closes a record with it ("350;").
int NumeriIniziali(std::string_view testo, int massimo);

// The bytes of a file less one 0x1A at their very end, the end-of-file mark of old DOS
// programs, which is no part of the text.
std::string_view SenzaFineDos(std::string_view byte);

// The bytes of a whole file, read straight into memory of their own that nothing filled
// before: a slab file runs to tens of MB, and clearing them first would cost as much as the
// reading. Read as a string_view.
class ByteFile {
public:
    ByteFile() = default;
    const char* data() const { return dati_.get(); }
    size_t size() const { return dimensione_; }
    bool empty() const { return dimensione_ == 0; }
    operator std::string_view() const { return {dati_.get(), dimensione_}; }
    friend bool operator==(const ByteFile& a, std::string_view b) { return std::string_view(a) == b; }

private:
    friend std::optional<ByteFile> LeggiFileIntero(const std::string& percorso, int* errore);
    struct Libera {
        void operator()(char* p) const noexcept { std::free(p); }
    };
    std::unique_ptr<char, Libera> dati_;
    size_t dimensione_ = 0;
};

// Whole file as bytes; no value when it cannot be opened, or is no regular file (a fifo, a
// device, a folder), which is never opened for reading: nothing read can block. `errore`, when
// given, receives why: an errno, or ErroreNonOrdinario.
std::optional<ByteFile> LeggiFileIntero(const std::string& percorso, int* errore = nullptr);
// The same, but a file that cannot be opened is reported ("Impossibile aprire il file:" and
// the path `nome`, which defaults to the path read; MessaggioNonLetto for one that is no regular
// file).
std::optional<ByteFile> ApriFileIntero(const std::string& percorso, const std::string& nome = {});
// "Il file <percorso> non è un file ordinario: non è stato letto."
std::string MessaggioNonLetto(const std::string& percorso);

// How the lines of a file bind its values.
enum class RigheFile {
    // The program's own files: a record stands on its line (FineRecord checks it), and a line of
    // more values than any record holds is refused at that line (MaxValoriRiga).
    Record,
    // The analysis program's files: values one after another, wherever the lines break.
    Libere,
};

// Reads values one after another. An item read skips blanks and line ends, takes one value,
// then skips blanks and consumes one comma or one line end that follows; a line read takes
// the rest of the current line and its line end. A 0x1A at the very end is not read
// (SenzaFineDos).
//
// The reader works on the caller's bytes, never a copy: they must outlive it. A temporary
// string is refused at compile time for that reason.
class LettoreTesto {
public:
    // Most values one line of the program's own files may hold. The longest record of any of
    // them, written whole on one line, holds a few dozen; a line of millions would only make the
    // readers keep millions of empty entries. Beyond it the file is refused at that line.
    static constexpr int MaxValoriRiga = 10000;

    explicit LettoreTesto(std::string_view byte, RigheFile righe = RigheFile::Record)
        : dati_(SenzaFineDos(byte)), righeLibere_(righe == RigheFile::Libere) {}
    explicit LettoreTesto(const std::string& byte, RigheFile righe = RigheFile::Record)
        : LettoreTesto(std::string_view(byte), righe) {}
    explicit LettoreTesto(const char* byte, RigheFile righe = RigheFile::Record)
        : LettoreTesto(std::string_view(byte), righe) {}
    LettoreTesto(std::string&&, RigheFile = RigheFile::Record) = delete;

    int LeggiI();        // integer (16- or 32-bit in the file, `int` here)
    int32_t LeggiL() { return LeggiI(); }
    float LeggiS();      // 4-byte real
    double LeggiD();     // 8-byte real
    std::string LeggiT();     // text item
    std::string LeggiRiga();  // line read
    // A count about to size an array: refused when negative or larger than the rest of the
    // file could hold, at `byteMinimi` bytes for each element.
    int LeggiConteggio(int byteMinimi = 2);
    // Checks that an index read from the file lies in 0 .. n-1 (or -1 when `consentiMenoUno`).
    void ControllaIndice(int indice, int n, bool consentiMenoUno = false) const;
    void ControllaConteggio(int conteggio, int byteMinimi = 2) const;
    // An integer in minimo .. massimo; any other is refused at its line.
    int LeggiIntervallo(int minimo, int massimo);
    // Refuses the last value read, at its line, unless `valido`.
    void ControllaValore(bool valido) const;

    // Where the format reads a record from a line of its own: the values read since the last
    // call (or the start) stood on one line, and nothing but blanks follows them there (or a
    // line read took the rest of it: what a line read takes is the caller's, no value). Refused
    // otherwise: ValoriInEccesso at a line holding more, ValoriMancanti at a line the record
    // ran beyond. A record read out of step is caught at its line, whatever its values.
    void FineRecord();
    // The file read whole: nothing but blanks and line ends after the last record, else
    // DatiOltreLaFine at the line of what is left.
    void ControllaFine() const;
    // The line where what is left, blanks and line ends aside, starts; 0 when nothing is.
    int RigaTestoRestante() const;

    bool FineFile() const { return pos_ >= dati_.size(); }
    // Whether the last value read ended its line (or the file), so that a line read now takes
    // the whole next line rather than the rest of the value's own.
    bool UltimoValoreChiudeRiga() const { return rigaChiusa_; }
    // True when nothing but blanks and line ends remains.
    bool SoloSpaziFinali() const;
    int Riga() const { return riga_; }
    // What is left to read.
    std::string_view Resto() const { return dati_.substr(std::min(pos_, dati_.size())); }
    // Line of the last value read: where the count and index checks report their fault.
    int RigaValore() const { return rigaValore_; }
    [[noreturn]] void Errore(CausaLettura c) const { throw ErroreLettura(c, riga_); }

private:
    void DopoValore();
    void SaltaSpaziERighe();
    bool ConsumaFineRiga();  // one CR LF, LF or CR; false when none stands here
    double Numero();

    // A value about to be read on the current line.
    void ContaValore();

    std::string_view dati_;
    bool righeLibere_;
    size_t pos_ = 0;
    int riga_ = 1;
    int rigaValore_ = 1;
    int valoriRiga_ = 0;  // values read on the current line
    // Lines of the first and of the last value read since the last FineRecord (0: none yet),
    // and whether the last read ended its line.
    int rigaInizioRecord_ = 0;
    int rigaFineRecord_ = 0;
    bool rigaChiusa_ = true;
};

// Builds the lines of a file in the print-zone form: each item after the first starts at the
// next 14-character zone strictly beyond the line's length; integers with a leading blank
// when not negative and a trailing blank; reals by FormatNum; texts alone on their line.
class ScrittoreTesto {
public:
    void Intero(int v);
    void Numero(float v, int decimali);
    void Testo(const std::string& utf8);  // a whole line
    void Voce(const std::string& utf8);   // a text item in the next print zone
    void FineRiga();
    const std::string& Byte() const { return dati_; }
    // The bytes with the line in progress closed: what Salva writes.
    std::string ByteFinali() const;
    // Writes atomically; on failure shows the message naming the file and returns false.
    bool Salva(const std::string& percorso, bool avvisa = true) const;

private:
    void Zona();
    std::string dati_;
    std::string riga_;
    bool inRiga_ = false;
};

// A file replaced in two steps: the new bytes go to a temporary file beside the target, and
// only Conferma renames it over the target; dropped or discarded before that, the temporary
// file is removed and the target stays byte for byte. The temporary file takes the target's
// permission bits, its owner and its group, as far as the process may give them (root keeps
// both; another user keeps a group of theirs); a new file gets `modoNuovo` less the umask. A
// target that is a symbolic link is written through: the bytes replace the link's final
// target and the link stays a link, but only for links of the user writing or of the final
// target's owner (DestinazioneScrittura); through any other Apri fails with
// ErroreCollegamentoAltrui. A target the user may not write is never replaced: Apri
// fails with ErroreSolaLettura; nor is one that is not a regular file: ErroreNonOrdinario. The temporary file is "NAME.~PID-N.tmp" beside the
// target, locked (flock) from Apri until it is renamed or removed; Apri first removes those of
// the target's name whose lock is free and whose process no longer runs here (a writer killed
// in the middle). Several files can be written first and then confirmed together.
class FileInSostituzione {
public:
    FileInSostituzione() = default;
    FileInSostituzione(const FileInSostituzione&) = delete;
    FileInSostituzione& operator=(const FileInSostituzione&) = delete;
    ~FileInSostituzione() { Scarta(); }

    // Creates the temporary file; false when it cannot (see Errore).
    bool Apri(const std::string& percorso, unsigned modoNuovo = 0666);
    // Appends bytes to the temporary file.
    bool Scrivi(std::string_view byte);
    // Appends `n` bytes of the open file `fd` from its offset `inizio`, copied by the kernel;
    // the position of `fd` stays where it was.
    bool Accoda(int fd, uint64_t inizio, uint64_t n);
    // Times of last access and change the file gets once written (a copy keeps its source's).
    void MantieniTempi(const struct timespec& accesso, const struct timespec& modifica);
    // Flushes the bytes to disk and closes the temporary file: the file is written.
    bool Chiudi();
    // Chiudi when still open, then renames the temporary file over the target and syncs the
    // folder so the rename survives a crash.
    bool Conferma();
    // Removes the temporary file; the target is left as it was.
    void Scarta();

    const std::string& Percorso() const { return percorso_; }
    int Errore() const { return errore_; }  // errno of the first failure
    // The link not followed when Errore is ErroreCollegamentoAltrui.
    const std::string& Collegamento() const { return collegamento_; }

private:
    bool Guasto(int err);
    void Sblocca();
    std::string percorso_;  // as the caller named it
    std::string finale_;    // the file the bytes replace: the link's target for a link
    std::string cartella_;  // its folder, made before anything is renamed: nothing is allocated after
    std::string tmp_;
    std::string collegamento_;
    int fd_ = -1;
    int blocco_ = -1;  // holds the temporary file's lock
    int errore_ = 0;
    bool tempi_ = false;
    struct timespec accesso_ {}, modifica_ {};
};

// FileInSostituzione::Errore when the target is a file the user may not write (read-only): it
// is never replaced. Not an errno.
inline constexpr int ErroreSolaLettura = -1;
// FileInSostituzione::Errore when the way to the target passes through a symbolic link that
// belongs neither to the user writing nor to the owner of the file it leads to: nothing is
// written. Not an errno.
inline constexpr int ErroreCollegamentoAltrui = -2;
// FileInSostituzione::Errore when the target, or the file a link leads to, exists and is not a
// regular file (a folder, a fifo, a device, a socket): renamed over, it would be replaced by a
// plain file. Nothing is written. Not an errno.
inline constexpr int ErroreNonOrdinario = -3;

// The file a write of `percorso` replaces: the path itself, or for a symbolic link its final
// target, link after link (the target need not exist). A link is followed only when it belongs
// to the user writing or to the owner of the existing file it finally leads to, the rule the
// kernel keeps for links in shared sticky folders: a link another user left in a shared folder
// never turns a save into a write over a file of the user's. Returns 0, an errno, or
// ErroreCollegamentoAltrui with `rifiutato` (when given) naming the link not followed.
int DestinazioneScrittura(const std::string& percorso, std::string& finale, std::string* rifiutato = nullptr);

// Whether a write of `percorso` may replace what stands there: the one check of every writer,
// made before anything is written. 0, or why not: an errno, ErroreCollegamentoAltrui (with
// `rifiutato`), ErroreNonOrdinario or ErroreSolaLettura. `finale` as DestinazioneScrittura;
// `esistente`, when given, receives the file it replaces (st_nlink 0 when there is none). Only
// names are looked at, nothing is opened: no check can block.
int DestinazioneConsentita(const std::string& percorso, std::string& finale, std::string* rifiutato = nullptr,
                           struct stat* esistente = nullptr);

// "Il file <percorso> è di sola lettura: non è stato sostituito."
std::string MessaggioSolaLettura(const std::string& percorso);
// "Il file <collegamento> è un collegamento simbolico di un altro utente: ..."
std::string MessaggioCollegamentoAltrui(const std::string& collegamento);
// "Il file <percorso> non è un file ordinario: non è stato scritto nulla."
std::string MessaggioNonOrdinario(const std::string& percorso);
// "Memoria insufficiente per scrivere il file:" LF path LF "Il file esistente non è stato
// modificato."
std::string MessaggioMemoria(const std::string& percorso);
// The message of a failed replacement of `percorso` whose FileInSostituzione::Errore is
// `errore`: the read-only one, the foreign link's (naming `percorso`), the one of a target that
// is no regular file, MessaggioMemoria for ENOMEM, else "Impossibile scrivere il file:" and the
// path.
std::string MessaggioScrittura(const std::string& percorso, int errore);
// The same for a replacement that failed, naming the link it did not follow.
std::string MessaggioScrittura(const FileInSostituzione& f);

// The first step of ScriviFileAtomico: the bytes written to their temporary file. On failure
// shows MessaggioScrittura (when `avvisa`) and returns false.
bool PreparaFileAtomico(FileInSostituzione& f, const std::string& percorso, std::string_view byte,
                        bool avvisa = true);
// The second step: the rename over the target, with the same message on failure.
bool ConfermaFileAtomico(FileInSostituzione& f, bool avvisa = true);

// Writes to a temporary name beside the target and renames it over the target, so a failed
// write never destroys the old file. Shows MessaggioScrittura on failure; memory running out is
// a failure like any other.
bool ScriviFileAtomico(const std::string& percorso, std::string_view byte, bool avvisa = true);
// The same for the bytes `costruisci` makes in memory: when memory runs out while they are made
// (or written) the write fails with MessaggioMemoria, the target as it was.
bool ScriviFileCostruito(const std::string& percorso, const std::function<std::string()>& costruisci,
                         bool avvisa = true);

// The stream buffer of a file being written, which can also take a stretch of another open
// file whole: the kernel copies it, and its bytes never pass through the program.
class BufferFile : public std::streambuf {
public:
    // Appends `n` bytes of the file `fd` from its offset `inizio`, after what is buffered; the
    // position of `fd` stays where it was. False when the copy failed.
    virtual bool AccodaFile(int fd, uint64_t inizio, uint64_t n) = 0;
};

// `n` bytes of the open file `fd` from its offset `inizio` appended to `os`: copied by the
// kernel when `os` writes a file (a BufferFile), else read and written in blocks. False, with
// `os` failed, when the copy failed or the file holds fewer bytes.
bool AccodaFile(std::ostream& os, int fd, uint64_t inizio, uint64_t n);

// The same for a file too large to build in memory: `scrivi` prints it to the stream it is
// given and returns false when it could not produce it. The stream's buffer is a BufferFile. Any
// failure shows the message and returns false; the target stays as it was. Memory running out
// is such a failure (`errore` ENOMEM); any other exception from `scrivi` passes through and
// leaves the target and no temporary file behind.
// `errore`, when given, receives the errno of a failed file operation, 0 when none failed.
bool ScriviFileAtomicoFlusso(const std::string& percorso,
                             const std::function<bool(std::ostream&)>& scrivi, bool avvisa = true,
                             int* errore = nullptr);

}  // namespace vilmor
