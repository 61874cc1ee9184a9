// One writer at a time on a file that several programs may save: an advisory lock (flock) on
// a lock file beside it, "NAME.~lock", which its holder removes when it lets go. It is made
// with the read and write bits of the file it guards, so every user who may replace that file
// may also wait on its lock, whatever the umask of the program that made it. A lock file
// that a killed program left holds nothing (its lock went with the process) and goes at the
// next save. Only a file system that keeps no locks lets a writer go on without one: anything
// else at the lock's name that cannot be taken as a lock file stops it.
#pragma once

#include <string>

namespace vilmor {

enum class EsitoBlocco {
    Preso,           // held until Rilascia
    SenzaBlocco,     // the folder keeps no locks (some network folders), or no lock file can be made
                     // where none stands (nor can the writer's own files be)
    Occupato,        // another writer held it for the whole wait
    Inutilizzabile,  // at the lock's name stands what is no lock file this program can take: a
                     // folder, a link, a fifo or a device, a file it may not open or lock
};

class BloccoFile {
public:
    BloccoFile() = default;
    BloccoFile(const BloccoFile&) = delete;
    BloccoFile& operator=(const BloccoFile&) = delete;
    ~BloccoFile() { Rilascia(); }

    // The lock of `percorso` (of the file a write of it replaces, a link followed as the writer
    // follows it), waiting at most `attesaMs` for another holder to let it go.
    EsitoBlocco Prendi(const std::string& percorso, int attesaMs);
    // Removes the lock file and lets the lock go.
    void Rilascia();

private:
    int fd_ = -1;
    std::string nome_;
};

// "NAME.~lock" beside the file a write of `percorso` replaces.
std::string NomeBlocco(const std::string& percorso);
// The flock errors of a file system that keeps no locks.
bool SenzaBlocchi(int errore);
// Why a save stops on EsitoBlocco::Inutilizzabile, naming the lock's name `nome`.
std::string MessaggioBloccoInutilizzabile(const std::string& nome);

}  // namespace vilmor
