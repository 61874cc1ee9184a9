// No writer of the program writes over what is not a regular file: a fifo, a socket, a folder or
// a device node in the target's place, by its name or through the user's own link, is refused
// with a message naming it; the node stays as it was and nothing is left beside it. A fifo where
// the reinforcement file belongs holds neither the load nor the save.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "app/ComandiFile.h"
#include "app/ScrittoriProva.h"
#include "app/EsportaSoletteDxf.h"
#include "app/Undo.h"
#include "base/FileTesto.h"
#include "model/FileArmature.h"
#include "model/FileImpostazioni.h"
#include "model/FileRecenti.h"
#include "model/ModuloDir.h"
#include "model/Resource.h"
#include "report/Mod_RTF.h"
#include "support/GlobaliProva.h"
#include "support/Processi.h"
#include "support/Registrazioni.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

const std::string Campione = std::string(VILMOR_ESEMPI) + "/solaio1";

enum class Voce { Fifo, Socket, Cartella, Dispositivo };

const char* NomeNodo(Voce n) {
    switch (n) {
        case Voce::Fifo: return "fifo";
        case Voce::Socket: return "socket";
        case Voce::Cartella: return "cartella";
        case Voce::Dispositivo: return "dispositivo";
    }
    return "";
}

// Makes the node at `p`: a device only as root, with the numbers of the system's null device.
void FaiNodo(Voce n, const std::string& p) {
    switch (n) {
        case Voce::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); break;
        case Voce::Cartella: fs::create_directory(p); break;
        case Voce::Dispositivo: ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno); break;
        case Voce::Socket: {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(s, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            ASSERT_LT(p.size(), sizeof a.sun_path);
            std::memcpy(a.sun_path, p.c_str(), p.size() + 1);
            ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
            ::close(s);
            break;
        }
    }
}

// What a node is: its kind and its identity.
std::string Identita(const std::string& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return "assente";
    return std::to_string(st.st_mode) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_rdev);
}

// Every name under a folder with its kind and identity: nothing made, nothing replaced.
std::set<std::string> Voci(const std::string& cartella) {
    std::set<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        r.insert(e.path().string() + " " + Identita(e.path().string()));
    return r;
}

// Every writer of the program, each with the target it writes.
void ProvaScrittori(const std::vector<Voce>& nodi) {
    BancoScrittori banco;
    PiattaformaProva& p = banco.p;
    const CartellaTemp& dir = banco.dir;
    const auto& scrittori = banco.scrittori;
    fs::create_directories(dir / "nodi");
    for (const Voce n : nodi) {
        for (const bool collegamento : {false, true}) {
            for (const Scrittore& s : scrittori) {
                SCOPED_TRACE(testing::Message() << s.Nome << ", " << NomeNodo(n)
                                                << (collegamento ? " attraverso un collegamento proprio" : ""));
                const std::string nodo = collegamento ? dir / "nodi/nodo" : s.Bersaglio;
                FaiNodo(n, nodo);
                if (collegamento) fs::create_symlink(nodo, s.Bersaglio);
                const auto prima = Voci(dir.Percorso());
                p.Msg.Visti.clear();
                EXPECT_FALSE(s.Scrivi());
                ASSERT_EQ(p.Msg.Visti.size(), 1u);
                EXPECT_EQ(p.Msg.Visti[0].Testo,
                          "Il file " + s.Bersaglio + " non \xC3\xA8 un file ordinario: non \xC3\xA8 stato scritto nulla.");
                EXPECT_EQ(p.Msg.Visti[0].Titolo, "Attenzione!");
                EXPECT_EQ(p.Msg.Visti[0].Icona, IconaMsg::Esclamazione);
                EXPECT_EQ(Voci(dir.Percorso()), prima) << "the node as it was, no temporary or lock file left";
                fs::remove(s.Bersaglio);
                fs::remove(nodo);
            }
        }
    }
    // Where the node was, a regular file is written as always.
    p.Msg.Visti.clear();
    EXPECT_TRUE(SalvaRTF(dir / "C.rtf", "{\\rtf1 }"));
    EXPECT_TRUE(p.Msg.Visti.empty());
}

}  // namespace

TEST(FileNonOrdinario, NessunoScrittoreScriveSuFifoSocketOCartella) {
    ProvaScrittori({Voce::Fifo, Voce::Socket, Voce::Cartella});
}

// A device node of the test's own, with the numbers of the system's null device: root would
// replace it by a plain file, as it would the system's.
TEST(FileNonOrdinario, NessunoScrittoreScriveSuUnDispositivo) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a device node";
    ProvaScrittori({Voce::Dispositivo});
}

namespace {

// Runs `prova` in a child process that is ended after `secondi`: a step that would wait for ever
// fails the test instead of holding it. The child's own failures are reported there.
void SenzaAttese(int secondi, const std::function<void()>& prova) {
    const int stato = ProvaInUnFiglio(secondi, "un passo che aspetta per sempre", prova);
    ASSERT_GE(stato, 0);
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 0) << "its checks failed (above)";
}

}  // namespace

// A fifo where the slab's reinforcement file belongs: the load names it and reads nothing, the
// save names it and writes nothing, and neither waits on it.
TEST(FileNonOrdinario, FifoAlPostoDelleArmature) {
    GlobaliProva globali;
    PiattaformaProva p;
    CartellaTemp dir;
    AmbienteProva xdg{"XDG_CONFIG_HOME", dir / "config"};
    for (const char* f : {"SOL1.QVR", "ARCHIMPA.AI0"}) fs::copy_file(Campione + "/" + f, dir / f);
    const std::string qv0 = dir / "SOL1.QV0";
    ASSERT_EQ(::mkfifo(qv0.c_str(), 0666), 0);
    SenzaAttese(30, [&] {
        M = Modello{};
        ImpostaCartelle();
        ImpostaDefault();
        Piatt.PauseAttive = false;
        Piatt.Dialoghi = &p.Dialoghi;
        p.Dialoghi.Scelte = {dir / "SOL1.QVR"};
        EXPECT_EQ(ApriFile("QVR"), 0);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo, "Il file delle armature\n" + qv0 +
                                            "\nnon \xC3\xA8 un file ordinario e non \xC3\xA8 stato letto.");
        EXPECT_EQ(M.SezQuote.UltimaQuota, -1) << "nothing read, no automatic dimensions in its stead";
        p.Msg.Visti.clear();
        const auto prima = Voci(dir.Percorso());
        EXPECT_EQ(Salva(), -1);
        ASSERT_EQ(p.Msg.Visti.size(), 1u);
        EXPECT_EQ(p.Msg.Visti[0].Testo,
                  "Il file " + qv0 + " non \xC3\xA8 un file ordinario: non \xC3\xA8 stato scritto nulla.");
        EXPECT_EQ(Voci(dir.Percorso()), prima);
        PulisciUndo();
    });
}
