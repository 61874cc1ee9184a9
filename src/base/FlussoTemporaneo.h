// A stream on a temporary file of its own, for what is too large to hold in memory until it
// can be written where it belongs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

namespace vilmor {

// A read-write stream on a file of its own in the system's temporary folder. The system makes
// its unique name, and the name is removed as soon as the file is open: nothing of it stays
// behind however the work ends, and no other file is ever taken for it. Written from the
// start, then either read back from the start after `seekg(0)` or handed whole to another
// file by its descriptor.
class FlussoTemporaneo : public std::iostream {
public:
    // `prefisso` begins the file's name.
    explicit FlussoTemporaneo(const char* prefisso);
    ~FlussoTemporaneo() override;
    FlussoTemporaneo(const FlussoTemporaneo&) = delete;
    FlussoTemporaneo& operator=(const FlussoTemporaneo&) = delete;
    // False when the file could not be made.
    bool Aperto() const;
    // The name the file had: the write-failure test seam is asked with it.
    const std::string& Nome() const;
    // The open file and how many bytes of it are written: all that was put, once flushed.
    int Descrittore() const;
    uint64_t Scritti() const;
    // True while what was written is whole CR LF lines: every LF has its CR before it and the
    // last byte is an LF (or nothing was written).
    bool RigheIntere() const;

private:
    class Buffer;
    std::unique_ptr<Buffer> buf_;
};

// True when some LF of the `n` bytes at `p` has no CR before it; `crPrima` tells whether the
// byte before them was a CR.
bool LfSenzaCr(const char* p, size_t n, bool crPrima);

}  // namespace vilmor
