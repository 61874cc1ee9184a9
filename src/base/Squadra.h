// Work parted among threads kept from one call to the next, so that a short task (a colour
// map's strips, a few milliseconds) does not pay for starting them each time.
#pragma once

#include <functional>
#include <vector>

namespace vilmor {

// f(0) .. f(n - 1), each once, taken in turn by this thread and up to `fili` - 1 kept ones,
// never more than the cores this process may use less one; the other kept threads sleep through
// the call. Back when all are done. Where threads cannot be started, this one does what is left;
// calls from several threads take their turn, and a call made from inside a part does its own
// parts on the spot.
//
// A part that throws stops the parts not yet taken; once those under way are done, the first
// exception is thrown here, and the threads are kept for the next call.
void InParallelo(int n, int fili, const std::function<void(int)>& f);

// The cores this process may run on (at least 1).
int NucleiDisponibili();

// How many times each kept thread of the process's pool has returned from its wait with no
// call's wake owed to it (woken for nothing), by its index (from 0); none before a call has
// started one. A call that asked for a thread owes it one wake, however late it comes. May be
// read from any thread, also while a call starts the threads. For the tests.
std::vector<long long> SveglieVaneFiliTenuti();

// Wakes every kept thread of the process's pool with no call for it, as a call that woke them
// all would: each such wake is one SveglieVaneFiliTenuti counts. For the tests.
void SvegliaFiliTenutiPerNulla();

}  // namespace vilmor
