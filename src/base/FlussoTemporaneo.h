// A stream for what is written before the place it belongs to is known: held in memory while
// small, on a temporary file of its own once too large to hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace vilmor {

// A read-write stream held in memory up to a limit, then moved whole to a file of its own in
// the system's temporary folder. The system makes the file's unique name, and the name is
// removed as soon as the file is open: nothing of it stays behind however the work ends, and
// no other file is ever taken for it. Written from the start, then either read back from the
// start after `seekg(0)` or handed whole to another file: from memory, or by its descriptor.
class FlussoTemporaneo : public std::iostream {
public:
    // What a stream holds in memory before it goes to a file: a drawing of a few sheets.
    static constexpr size_t MemoriaPredefinita = size_t{4} << 20;
    // `prefisso` begins the file's name; `memoria` bytes at most are held in memory (0: the
    // file is made at once).
    explicit FlussoTemporaneo(const char* prefisso, size_t memoria = MemoriaPredefinita);
    ~FlussoTemporaneo() override;
    FlussoTemporaneo(const FlussoTemporaneo&) = delete;
    FlussoTemporaneo& operator=(const FlussoTemporaneo&) = delete;
    // False when the file could not be made.
    bool Aperto() const;
    // The name the file had, empty while the stream is in memory: the write-failure test seam
    // is asked with it.
    const std::string& Nome() const;
    // How many bytes are written: all that was put, once flushed. While the stream is in
    // memory `InMemoria` holds them and `Descrittore` is -1; then the open file holds them.
    uint64_t Scritti() const;
    bool SuFile() const;
    std::string_view InMemoria() const;
    int Descrittore() const;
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
