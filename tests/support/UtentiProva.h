// Parts of a test run as another user than root, for whom the permission bits of files and
// the owners of links count. Only root can become another user or give it files: a test that
// needs it skips without root.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "support/Processi.h"

namespace vilmor::prova {

struct Utente {
    uid_t Uid;
    gid_t Gid;
};

// An ordinary user: "nobody" where the system knows it, else its usual numbers (a process
// needs no account to run as a user).
inline Utente UtenteComune() {
    if (const passwd* p = ::getpwnam("nobody")) return {p->pw_uid, p->pw_gid};
    return {65534, 65534};
}

// Another ordinary user, with no account here: the owner of what a test plants.
inline Utente AltroUtente() {
    uid_t u = 4242;
    while (::getpwuid(u) || u == UtenteComune().Uid) ++u;
    return {u, static_cast<gid_t>(u)};
}

// Gives the folder and everything in it to `u` (links themselves, not what they lead to).
inline void Cedi(const std::string& cartella, const Utente& u) {
    ASSERT_EQ(::chown(cartella.c_str(), u.Uid, u.Gid), 0);
    for (const auto& e : std::filesystem::recursive_directory_iterator(cartella))
        ASSERT_EQ(::lchown(e.path().c_str(), u.Uid, u.Gid), 0) << e.path();
}

// This process, as root, becomes `u` for good: false when the system refuses.
inline bool DiventaUtente(const Utente& u) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(u.Gid) == 0 && ::setuid(u.Uid) == 0;
}

// Runs `prova` in a child process that has become `u`. Its failures are reported there, and its
// exit status tells whether there were any. Call it as root.
inline void ComeUtente(const Utente& u, const std::function<void()>& prova) {
    const int stato = ProvaInUnFiglio(300, "la prova come utente " + std::to_string(u.Uid), [&] {
        if (!DiventaUtente(u)) ::_exit(2);
        prova();
    });
    EXPECT_TRUE(FinitoCon(stato, 0)) << "2: the child could not become user " << u.Uid
                                     << "; 1: its checks failed (above)";
}

// Runs `prova` as a user who is not root: the test's own user when it is not root; under root
// the folder passes to an ordinary user and `prova` runs as that user.
inline void ComeUtenteNormale(const std::string& cartella, const std::function<void()>& prova) {
    if (::geteuid() != 0) {
        prova();
        return;
    }
    const Utente u = UtenteComune();
    Cedi(cartella, u);
    if (::testing::Test::HasFatalFailure()) return;
    ComeUtente(u, prova);
}

}  // namespace vilmor::prova
