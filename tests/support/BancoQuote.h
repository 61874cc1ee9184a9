// The bench of the dimension tests: a picture of a 1000 x 500 cm plan window, recorded
// platform, a model of its own, and the dimensions of the process put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "base/Piattaforma.h"
#include "model/Impostazioni.h"
#include "model/Resource.h"
#include "model/Vista.h"
#include "model/definizioni.h"
#include "support/GlobaliProva.h"
#include "support/Registrazioni.h"
#include "support/UscitaDxfRegistrata.h"

namespace vilmor::prova {

// A 1000 x 500 picture showing the plan window (0, 0)-(1000, 500) at one pixel per cm: plan
// y = 500 - picture y. Plan 2 in view, one decimal, centimetres.
struct BancoQuote {
    GlobaliProva stato;
    EditQuote quotatura = Quotatura;
    PiattaformaProva p;
    Modello m;
    BancoQuote() {
        ImpostaDefaultImpostazioni();
        ImpostaColori();
        Vista.FinestraVista = {0, 500, 0, 1000};
        Vista.Scala = 1;
        Vista.AltezzaVideo = 500;
        Vista.PiantaCorrente = 2;
        Vista.CodiceVista = 0;
        Vista.ModoComando = 0;
        Vista.EditPerimetro = 0;
        Quotatura = EditQuote{};
        m.Soletta.Contorno = {{0, 0}, {0, 500}, {1000, 500}, {1000, 0}, {0, 0}};
        m.Soletta.NumVertContorno = 4;
        m.Soletta.LimitiContorno = {0, 0, 1000, 500};
        p.Video.Chiamate.clear();
    }
    ~BancoQuote() { Quotatura = quotatura; }
    void Metti(float x1, float y1, float x2, float y2, int pianta = -1) {
        SezioniQuote& sq = m.SezQuote;
        ++sq.UltimaQuota;
        sq.Quote.resize(static_cast<size_t>(sq.UltimaQuota) + 1);
        Quota& q = sq.Quote.back();
        q = Quota{};
        q.X1 = x1, q.Y1 = y1, q.X2 = x2, q.Y2 = y2, q.Pianta = pianta, q.Testo = "x";
    }
    // The two picked points of the insert modes, picture pixels: plan (100, 100) and (300, 150).
    void Scelti(float x1 = 100, float y1 = 400, float x2 = 300, float y2 = 350) {
        Quotatura.XQuota1 = x1, Quotatura.YQuota1 = y1, Quotatura.XQuota2 = x2, Quotatura.YQuota2 = y2;
    }
    int Ridisegni() const { return static_cast<int>(p.Video.Di("Pulisci").size()); }
    const Quota& Q(int i) const { return m.SezQuote.Quote[static_cast<size_t>(i)]; }
};

inline void Estremi(const Quota& q, float x1, float y1, float x2, float y2, float tol = 0.01f) {
    EXPECT_NEAR(q.X1, x1, tol);
    EXPECT_NEAR(q.Y1, y1, tol);
    EXPECT_NEAR(q.X2, x2, tol);
    EXPECT_NEAR(q.Y2, y2, tol);
}

}  // namespace vilmor::prova
