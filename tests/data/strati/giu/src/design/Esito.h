// What a design step returns: the caller shows its notices (Avviso) and keeps the side picked in
// Vista.LatoEvidenziato; names that only contain those words are no window and no message.
#pragma once
#include <string>

std::string AvvisoStratoNonCoperto(int strato);
struct StatoVista;
int TrovaLato(const StatoVista& v, float px, float py);
