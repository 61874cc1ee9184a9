#include "base/BloccoFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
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
    EXPECT_EQ(b.Prendi(dir / "vera/SOL1.QV0", 0), EsitoBlocco::SenzaBlocco);
    EXPECT_FALSE(fs::exists(dir / "vera/altrove")) << "nothing made through the link";
    EXPECT_TRUE(fs::is_symlink(dir / "vera/SOL1.QV0.~lock"));
}
