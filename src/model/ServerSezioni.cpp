/*
 * Fetches column sections from the active section server and appends them to a column archive,
 * through the process-wide working record SezioneCorrente. AggiungiSezionePilastro asks for a new
 * id pair, then reads a plain section (tipo 1) or a composite one; either read fills
 * SezioneCorrente, which the archive then copies. A server failure or exception gives false or -1
 * and leaves the archive unchanged.
 */
#include "model/ServerSezioni.h"

#include "base/Piattaforma.h"

namespace vilmor {

namespace {

// A section the server could not give: unnamed, 1 cm by 1 cm, and marked unknown, so that no
// drawing or punching outline takes another profile's size for it.
void AzzeraSezioneCorrente() {
    SezioneCorrente = SezionePilastro{};
    SezioneCorrente.Dim0 = 1;
    SezioneCorrente.Dim1 = 1;
    SezioneCorrente.Ignota = true;
}

void ImpostaSezioneCorrente(const std::string& nome, const DimensioniServer& dim, const ProprietaServer& prop) {
    SezioneCorrente = SezionePilastro{};
    SezioneCorrente.Nome = nome;
    // The first four dimensions are divided by 10 (300 gives 30); Dim4 is taken as the server
    // gives it.
    SezioneCorrente.Dim0 = static_cast<float>(dim[0] / 10.0);
    SezioneCorrente.Dim1 = static_cast<float>(dim[1] / 10.0);
    SezioneCorrente.Dim2 = static_cast<float>(dim[2] / 10.0);
    SezioneCorrente.Dim3 = static_cast<float>(dim[3] / 10.0);
    SezioneCorrente.Dim4 = static_cast<float>(dim[4]);
    // Half of the width read into Dim1 less the property's centroid figure, both over 10: dim[1] =
    // 400 and prop[32] = 150 give 20 - 15 = 5.
    SezioneCorrente.EccBaricentro1 = static_cast<float>(dim[1] / 20.0 - prop[32] / 10.0);
    SezioneCorrente.EccBaricentro2 = static_cast<float>(dim[0] / 20.0 - prop[33] / 10.0);
}

}  // namespace

// The platform's server when one is installed, else the local one.
ServerSezioni& ServerAttivo() { return Piatt.Sezioni ? *Piatt.Sezioni : ServerLocale(); }

bool NuovoIdSezione(int32_t forma, int32_t numero, int32_t& id1, int32_t& id2) {
    int32_t f = forma, n = numero, i1 = 0, i2 = 0;
    try {
        if (!ServerAttivo().NewID(f, n, i1, i2)) return false;
    } catch (...) {
        return false;
    }
    // The outputs are written only after a successful call, so a failure leaves the caller's ids
    // as they were.
    id1 = i1;
    id2 = i2;
    return true;
}

bool LeggiDatiSezione(int32_t id1, int32_t id2) {
    DimensioniServer dim{};
    ProprietaServer prop{};
    std::string nome;
    int32_t extra = 0, errore = 0;
    try {
        if (!ServerAttivo().DatiSezione(id1, id2, dim, nome, extra, prop, errore)) return false;
    } catch (...) {
        return false;
    }
    // A non-zero error still counts as success: the unknown placeholder section is stored.
    if (errore == 0)
        ImpostaSezioneCorrente(nome, dim, prop);
    else
        AzzeraSezioneCorrente();
    return true;
}

bool LeggiDatiComposte(int32_t forma, int32_t id2) {
    DimensioniServer dim{};
    ProprietaServer prop{};
    dim[9] = 10;
    std::string nome;
    int32_t errore = 0;
    try {
        if (!ServerAttivo().DatiComposte(forma, id2, dim, nome, prop, errore)) return false;
    } catch (...) {
        return false;
    }
    if (errore == 0)
        ImpostaSezioneCorrente(nome, dim, prop);
    else
        AzzeraSezioneCorrente();
    return true;
}

int AggiungiSezionePilastro(ArchivioPilastri& a, int tipo, int forma, int numero) {
    int32_t id1 = 0, id2 = 0;
    if (!NuovoIdSezione(forma, numero, id1, id2)) return -1;
    bool ok = tipo == 1 ? LeggiDatiSezione(id1, id2) : LeggiDatiComposte(forma, id2);
    if (!ok) return -1;
    int k = a.NumSezioniPilastro;
    // Storage grows only when the count has reached it; k is the new entry's index.
    if (k >= static_cast<int>(a.SezioniPilastro.size())) a.SezioniPilastro.resize(k + 1);
    a.SezioniPilastro[k] = SezioneCorrente;
    a.NumSezioniPilastro = k + 1;
    return k;
}

}  // namespace vilmor
