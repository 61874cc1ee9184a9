#include "base/FlussoTemporaneo.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <streambuf>
#include <system_error>
#include <vector>

#include "base/Piattaforma.h"

namespace vilmor {

// In runs of 64 bytes whose test the compiler makes a few vector instructions: the blocks this
// program writes pass whole, unscanned line by line.
bool LfSenzaCr(const char* p, size_t n, bool crPrima) {
    if (n == 0) return false;
    if (p[0] == '\n' && !crPrima) return true;
    size_t i = 1;
    for (; i + 64 <= n; i += 64) {
        // Each byte of the run and the one before it, both inside the block.
        const char* q = p + i;
        const char* prima = q - 1;
        unsigned char nudi = 0;
        for (size_t j = 0; j < 64; ++j) nudi |= (q[j] == '\n') & (prima[j] != '\r');
        if (nudi) return true;
    }
    for (; i < n; ++i)
        if (p[i] == '\n' && p[i - 1] != '\r') return true;
    return false;
}

// In memory the stream's buffer is the memory itself, as large as the limit; on a file, writes
// go through a large buffer. Reads start once the stream is sought back to 0.
class FlussoTemporaneo::Buffer : public std::streambuf {
public:
    Buffer(const char* prefisso, size_t memoria) : prefisso_(prefisso), limite_(memoria) {
        if (limite_ == 0 || !Riserva()) ApriFile();
    }
    ~Buffer() override {
        std::free(mem_);
        if (fd_ >= 0) ::close(fd_);
    }
    bool Aperto() const { return mem_ != nullptr || fd_ >= 0; }
    const std::string& Nome() const { return nome_; }
    bool SuFile() const { return mem_ == nullptr; }
    std::string_view InMemoria() const { return mem_ ? std::string_view(mem_, scritti_) : std::string_view(); }
    int Descrittore() const { return fd_; }
    uint64_t Scritti() const { return scritti_; }
    bool RigheIntere() const { return intere_ && (scritti_ == 0 || lfFinale_); }

protected:
    int_type overflow(int_type ch) override {
        if (lettura_ || !Posto(1)) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (lettura_ || !Aperto()) return 0;
        const size_t k = static_cast<size_t>(n);
        if (mem_ && k > static_cast<size_t>(epptr() - pptr()) && !Posto(k)) return 0;
        // Large blocks, as the section copies write them, go straight to the file.
        if (!mem_ && k >= buf_.size() / 4) return Svuota() && Scrivi(s, k) ? n : 0;
        if (k > static_cast<size_t>(epptr() - pptr()) && !Svuota()) return 0;
        std::memcpy(pptr(), s, k);
        pbump(static_cast<int>(k));
        return n;
    }
    std::streamsize xsgetn(char* s, std::streamsize n) override {
        const std::streamsize pronti = std::min<std::streamsize>(n, egptr() - gptr());
        if (pronti > 0) {
            std::copy(gptr(), gptr() + pronti, s);
            gbump(static_cast<int>(pronti));
        }
        if (pronti == n || !lettura_ || mem_) return pronti;
        if (n - pronti < static_cast<std::streamsize>(buf_.size() / 4))
            return pronti + std::streambuf::xsgetn(s + pronti, n - pronti);
        // Large reads straight from the file.
        std::streamsize letti = pronti;
        while (letti < n) {
            const ssize_t k = ::read(fd_, s + letti, static_cast<size_t>(n - letti));
            if (k < 0 && errno == EINTR) continue;
            if (k < 0) throw std::system_error(errno, std::generic_category(), "lettura");
            if (k == 0) break;
            letti += k;
        }
        return letti;
    }
    int sync() override { return lettura_ || Svuota() ? 0 : -1; }
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode m) override {
        if (off == 0 && dir == std::ios_base::beg) return seekpos(0, m);
        return pos_type(off_type(-1));
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        if (pos != pos_type(0) || !Aperto()) return pos_type(off_type(-1));
        if (!lettura_ && !Svuota()) return pos_type(off_type(-1));
        if (mem_) {
            lettura_ = true;
            setp(nullptr, nullptr);
            setg(mem_, mem_, mem_ + scritti_);
            return pos_type(0);
        }
        if (::lseek(fd_, 0, SEEK_SET) != 0) return pos_type(off_type(-1));
        lettura_ = true;
        setp(nullptr, nullptr);
        setg(buf_.data(), buf_.data(), buf_.data());
        return pos_type(0);
    }
    int_type underflow() override {
        if (!lettura_ || mem_) return traits_type::eof();
        ssize_t n;
        do {
            n = ::read(fd_, buf_.data(), buf_.size());
        } while (n < 0 && errno == EINTR);
        // The stream turns the exception into its bad state: a short read is never taken
        // for the end of the file.
        if (n < 0) throw std::system_error(errno, std::generic_category(), "lettura");
        if (n == 0) return traits_type::eof();
        setg(buf_.data(), buf_.data(), buf_.data() + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    // Room for `n` more bytes in memory; beyond it the stream moves to its file, which always
    // has room.
    bool Posto(size_t n) {
        if (!mem_) return Svuota();
        if (n <= static_cast<size_t>(epptr() - pptr())) return true;
        return AlFile();
    }
    // The whole limit at once, never grown by copying: the system gives its pages only as they
    // are written.
    bool Riserva() {
        mem_ = static_cast<char*>(std::malloc(limite_));
        if (mem_) setp(mem_, mem_ + limite_);
        return mem_ != nullptr;
    }
    // What memory holds goes to a file of its own, and the stream goes on there.
    bool AlFile() {
        Svuota();
        if (!ApriFile()) return false;
        const size_t n = scritti_;
        scritti_ = 0;
        const bool ok = ScriviFile(mem_, n);
        std::free(mem_);
        mem_ = nullptr;
        return ok;
    }
    bool ApriFile() {
        std::error_code ec;
        const auto cartella = std::filesystem::temp_directory_path(ec);
        if (ec) return false;
        std::string modello = (cartella / (prefisso_ + "XXXXXX")).string();
        fd_ = ::mkostemp(modello.data(), O_CLOEXEC);
        if (fd_ < 0) return false;
        nome_ = modello;
        ::unlink(nome_.c_str());
        buf_.resize(size_t{1} << 18);
        setp(buf_.data(), buf_.data() + buf_.size());
        return true;
    }
    // In memory what was put is counted and scanned; on a file it is written.
    bool Svuota() {
        if (mem_) {
            const size_t usati = static_cast<size_t>(pptr() - mem_);
            Esamina(mem_ + scritti_, usati - scritti_);
            scritti_ = usati;
            return true;
        }
        const size_t n = static_cast<size_t>(pptr() - pbase());
        Esamina(pbase(), n);
        const bool ok = ScriviFile(pbase(), n);
        setp(buf_.data(), buf_.data() + buf_.size());
        return ok;
    }
    bool Scrivi(const char* p, size_t n) {
        Esamina(p, n);
        return ScriviFile(p, n);
    }
    // Scanned while still in the cache: whole lines can be handed on as they are.
    void Esamina(const char* p, size_t n) {
        if (n == 0) return;
        if (intere_ && LfSenzaCr(p, n, crFinale_)) intere_ = false;
        crFinale_ = p[n - 1] == '\r';
        lfFinale_ = p[n - 1] == '\n';
    }
    bool ScriviFile(const char* p, size_t n) {
        if (fd_ < 0 || guasto_) return false;
        if (n == 0) return true;
        if (Piatt.GuastoScritturaProva && Piatt.GuastoScritturaProva(nome_)) guasto_ = true;
        while (!guasto_ && n > 0) {
            const ssize_t k = ::write(fd_, p, n);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) {
                guasto_ = true;
                break;
            }
            p += k;
            n -= static_cast<size_t>(k);
            scritti_ += static_cast<uint64_t>(k);
        }
        return !guasto_;
    }
    std::string prefisso_;
    size_t limite_;
    char* mem_ = nullptr;
    int fd_ = -1;
    std::string nome_;
    std::vector<char> buf_;
    bool lettura_ = false;
    bool guasto_ = false;
    uint64_t scritti_ = 0;
    bool intere_ = true, crFinale_ = false, lfFinale_ = false;
};

FlussoTemporaneo::FlussoTemporaneo(const char* prefisso, size_t memoria)
    : std::iostream(nullptr), buf_(std::make_unique<Buffer>(prefisso, memoria)) {
    rdbuf(buf_.get());
    if (!buf_->Aperto()) setstate(std::ios::badbit);
}

FlussoTemporaneo::~FlussoTemporaneo() = default;

bool FlussoTemporaneo::Aperto() const { return buf_->Aperto(); }

const std::string& FlussoTemporaneo::Nome() const { return buf_->Nome(); }

int FlussoTemporaneo::Descrittore() const { return buf_->Descrittore(); }

bool FlussoTemporaneo::SuFile() const { return buf_->SuFile(); }

std::string_view FlussoTemporaneo::InMemoria() const { return buf_->InMemoria(); }

uint64_t FlussoTemporaneo::Scritti() const { return buf_->Scritti(); }

bool FlussoTemporaneo::RigheIntere() const { return buf_->RigheIntere(); }

}  // namespace vilmor
