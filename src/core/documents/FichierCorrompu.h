#pragma once

#include <string_view>

class BoiteMessage;
class Langue;

// The damaged-file box of a data file of the given kind: "VF_Corrompu1", the
// kind, "VF_Corrompu2", titled "VF_T".
void SignalerFichierCorrompu(const Langue& langue, BoiteMessage& boite, std::string_view sorte);
