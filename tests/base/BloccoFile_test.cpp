#include "base/BloccoFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/UtentiProva.h"

using namespace vilmor;
using namespace vilmor::prova;
namespace fs = std::filesystem;

namespace {

std::set<std::string> Nomi(const std::string& cartella) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(cartella)) r.insert(e.path().filename().string());
    return r;
}

// Another program holding the lock of a file until it is told to let it go (or is killed).
class AltroScrittore {
public:
    // `come`: when given, the user it runs as (the test runs as root), under a umask that keeps
    // everyone else out.
    explicit AltroScrittore(const std::string& file, const Utente* come = nullptr) {
        int pronto[2];
        if (::pipe(pronto) != 0 || ::pipe(via_) != 0) return;
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            if (come && !DiventaUtente(*come)) ::_exit(2);
            if (come) ::umask(077);
            BloccoFile b;
            const char c = b.Prendi(file, 0) == EsitoBlocco::Preso ? 'b' : 'x';
            if (::write(pronto[1], &c, 1) != 1) ::_exit(1);
            char v;
            if (::read(via_[0], &v, 1) != 1) ::_exit(1);
            b.Rilascia();
            ::_exit(0);
        }
        ::close(pronto[1]);
        preso_ = pid_ > 0 && LeggiByte(pronto[0], 60, "il blocco dell'altro scrittore") == 'b';
        ::close(pronto[0]);
    }
    ~AltroScrittore() {
        if (pid_ > 0) Uccidi();
        ::close(via_[0]);
        ::close(via_[1]);
    }
    bool Preso() const { return preso_; }
    // Lets the lock go as a save that ends does.
    void Lascia() {
        const char v = 'v';
        ASSERT_EQ(::write(via_[1], &v, 1), 1);
        Attendi();
    }
    // Ends as a program killed in the middle of its save.
    void Uccidi() {
        ::kill(pid_, SIGKILL);
        Attendi();
    }
    int Pipe() const { return via_[1]; }

private:
    void Attendi() {
        AttendiFiglio(pid_, 60, "la fine dell'altro scrittore");
        pid_ = -1;
    }
    pid_t pid_ = -1;
    int via_[2] = {-1, -1};
    bool preso_ = false;
};

}  // namespace

// One holder at a time; the lock file goes with the save that let it go, and one a killed
// program left is taken over and removed.
TEST(BloccoFile, UnoAllaVolta) {
    CartellaTemp dir;
    const std::string f = dir / "SOL1.QV0";
    ScriviTutto(f, "armature");
    for (const bool ucciso : {false, true}) {
        SCOPED_TRACE(ucciso ? "ucciso" : "concluso");
        AltroScrittore altro(f);
        ASSERT_TRUE(altro.Preso());
        EXPECT_EQ(Nomi(dir.Percorso()), (std::set<std::string>{"SOL1.QV0", "SOL1.QV0.~lock"}));
        BloccoFile b;
        EXPECT_EQ(b.Prendi(f, 100), EsitoBlocco::Occupato);
        if (ucciso) {
            altro.Uccidi();
            EXPECT_EQ(Nomi(dir.Percorso()), (std::set<std::string>{"SOL1.QV0", "SOL1.QV0.~lock"}))
                << "a killed holder leaves its lock file, but not its lock";
        } else {
            altro.Lascia();
            EXPECT_EQ(Nomi(dir.Percorso()), (std::set<std::string>{"SOL1.QV0"}));
        }
        EXPECT_EQ(b.Prendi(f, 0), EsitoBlocco::Preso);
        b.Rilascia();
        EXPECT_EQ(Nomi(dir.Percorso()), (std::set<std::string>{"SOL1.QV0"}));
        EXPECT_EQ(LeggiTutto(f), "armature");
    }
}

// A second save waits for the first to end instead of giving up at once.
TEST(BloccoFile, AttendeChiLoTiene) {
    CartellaTemp dir;
    const std::string f = dir / "SOL1.QV0";
    AltroScrittore altro(f);
    ASSERT_TRUE(altro.Preso());
    std::thread lascia([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const char v = 'v';
        EXPECT_EQ(::write(altro.Pipe(), &v, 1), 1);
    });
    BloccoFile b;
    EXPECT_EQ(b.Prendi(f, 60000), EsitoBlocco::Preso);
    lascia.join();
}

// Two users saving one project in a shared folder: the lock file one of them makes, under a
// umask that keeps others out, still holds the other, who may write the file it guards.
TEST(BloccoFile, UnAltroUtenteAttende) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can become two other users";
    CartellaTemp dir;
    const std::string cartella = dir / "condivisa", f = cartella + "/SOL1.QV0";
    ASSERT_EQ(::chmod(dir.Percorso().c_str(), 0755), 0);
    fs::create_directory(cartella);
    ASSERT_EQ(::chmod(cartella.c_str(), 0777), 0);
    ScriviTutto(f, "armature");
    ASSERT_EQ(::chmod(f.c_str(), 0666), 0);
    const Utente primo = UtenteComune();
    AltroScrittore altro(f, &primo);
    ASSERT_TRUE(altro.Preso());
    ComeUtente(AltroUtente(), [&] {
        BloccoFile b;
        EXPECT_EQ(b.Prendi(f, 100), EsitoBlocco::Occupato);
    });
    altro.Lascia();
    EXPECT_FALSE(fs::exists(f + ".~lock"));
}

// A folder that keeps no locks (a network folder): no lock, no lock file left, and the save
// goes on; a lock file there already stays as it was.
TEST(BloccoFile, CartellaSenzaBlocchi) {
    GlobaliProva globali;
    for (const int err : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        for (const bool residuo : {false, true}) {
            SCOPED_TRACE(testing::Message() << err << (residuo ? " con un file di blocco rimasto" : ""));
            CartellaTemp dir;
            const std::string f = dir / "SOL1.QV0";
            if (residuo) ScriviTutto(dir / "SOL1.QV0.~lock", "");
            const auto prima = Nomi(dir.Percorso());
            std::string chiesto;
            Piatt.ErroreBloccoProva = [&](const std::string& n) {
                chiesto = n;
                return err;
            };
            BloccoFile b;
            EXPECT_EQ(b.Prendi(f, 1000), EsitoBlocco::SenzaBlocco);
            EXPECT_EQ(chiesto, dir / "SOL1.QV0.~lock");
            b.Rilascia();
            EXPECT_EQ(Nomi(dir.Percorso()), prima);
        }
    }
}

// The lock is that of the file the writer replaces: through the user's own link, beside its
// target. A lock name that is itself a link is never followed.
TEST(BloccoFile, CollegamentiComeLoScrittore) {
    CartellaTemp dir;
    fs::create_directory(dir / "vera");
    ScriviTutto(dir / "vera/SOL1.QV0", "armature");
    fs::create_symlink("vera/SOL1.QV0", dir / "SOL1.QV0");
    EXPECT_EQ(NomeBlocco(dir / "SOL1.QV0"), dir / "vera/SOL1.QV0.~lock");
    {
        BloccoFile b;
        ASSERT_EQ(b.Prendi(dir / "SOL1.QV0", 0), EsitoBlocco::Preso);
        EXPECT_TRUE(fs::exists(dir / "vera/SOL1.QV0.~lock"));
        BloccoFile altro;
        EXPECT_EQ(altro.Prendi(dir / "vera/SOL1.QV0", 0), EsitoBlocco::Occupato) << "one lock, whichever name";
    }
    EXPECT_FALSE(fs::exists(dir / "vera/SOL1.QV0.~lock"));

    fs::create_symlink("altrove", dir / "vera/SOL1.QV0.~lock");
    BloccoFile b;
    EXPECT_EQ(b.Prendi(dir / "vera/SOL1.QV0", 0), EsitoBlocco::Inutilizzabile);
    EXPECT_FALSE(fs::exists(dir / "vera/altrove")) << "nothing made through the link";
    EXPECT_TRUE(fs::is_symlink(dir / "vera/SOL1.QV0.~lock"));
}

// What stands at the lock's name and is no lock file this program can take stops the writer:
// only a file system that keeps no locks lets it go on without one. Nothing is made, followed
// or removed there, and nothing waits.
TEST(BloccoFile, VoceNonUtilizzabile) {
    GlobaliProva globali;
    struct Caso {
        const char* Nome;
        std::function<void(const std::string&)> Fai;
        int ErroreFlock;  // 0: the real flock
    };
    const Caso casi[] = {
        {"cartella", [](const std::string& n) { fs::create_directory(n); }, 0},
        {"collegamento pendente", [](const std::string& n) { fs::create_symlink("nessuno", n); }, 0},
        {"collegamento a un file", [](const std::string& n) {
             ScriviTutto(n + ".vero", "");
             fs::create_symlink(fs::path(n + ".vero").filename(), n);
         }, 0},
        {"fifo", [](const std::string& n) { ASSERT_EQ(::mkfifo(n.c_str(), 0666), 0); }, 0},
        {"file che non si blocca", [](const std::string& n) { ScriviTutto(n, ""); }, EBADF},
        {"file che non si blocca (EINVAL)", [](const std::string& n) { ScriviTutto(n, ""); }, EINVAL},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        CartellaTemp dir;
        const std::string f = dir / "SOL1.QV0", nome = dir / "SOL1.QV0.~lock";
        c.Fai(nome);
        const auto prima = Nomi(dir.Percorso());
        Piatt.ErroreBloccoProva = [&](const std::string&) { return c.ErroreFlock; };
        BloccoFile b;
        const auto inizio = std::chrono::steady_clock::now();
        EXPECT_EQ(b.Prendi(f, 60000), EsitoBlocco::Inutilizzabile);
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5)) << "said at once";
        Piatt.ErroreBloccoProva = nullptr;
        b.Rilascia();
        EXPECT_EQ(Nomi(dir.Percorso()), prima);
    }
    EXPECT_EQ(MessaggioBloccoInutilizzabile("/d/SOL1.QV0.~lock"),
              "Il file di blocco del salvataggio\n/d/SOL1.QV0.~lock\nnon pu\xC3\xB2 essere usato: non \xC3\xA8 un "
              "file ordinario di questo programma o non \xC3\xA8 accessibile.\nIl salvataggio non \xC3\xA8 stato "
              "eseguito: non \xC3\xA8 stato scritto nulla.");
}

// Another user's file at the lock's name that this user may not open: no lock to take, and the
// writer stops; one this user may open is a lock like any other.
TEST(BloccoFile, FileDiUnAltroUtente) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user and become one";
    CartellaTemp dir;
    const std::string cartella = dir / "condivisa", f = cartella + "/SOL1.QV0", nome = f + ".~lock";
    ASSERT_EQ(::chmod(dir.Percorso().c_str(), 0755), 0);
    fs::create_directory(cartella);
    ASSERT_EQ(::chmod(cartella.c_str(), 01777), 0);
    const Utente altro = AltroUtente();
    for (const mode_t modo : {0600, 0666}) {
        SCOPED_TRACE(modo);
        ScriviTutto(nome, "");
        ASSERT_EQ(::chown(nome.c_str(), altro.Uid, altro.Gid), 0);
        ASSERT_EQ(::chmod(nome.c_str(), modo), 0);
        ComeUtente(UtenteComune(), [&] {
            BloccoFile b;
            EXPECT_EQ(b.Prendi(f, 100), modo == 0600 ? EsitoBlocco::Inutilizzabile : EsitoBlocco::Preso);
        });
        EXPECT_TRUE(fs::exists(nome)) << "another user's file in a shared folder stays";
        fs::remove(nome);
    }
}
