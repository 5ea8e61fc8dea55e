#pragma once

#include <array>
#include <cstdint>

#include "tools/disco/CoresArte.h"

// The game's colours: a sunny field under a blue sky, trees and fire, five paper balloons, the
// boy, his can and his bag, the snake and the airship. The game's scene and all its sprites
// share one palette, the stage's.
namespace tz::disco::corjogo {

inline constexpr uint32_t CeuAlto = 0x4FAEF0;
inline constexpr uint32_t CeuMeio = 0x86CDF8;
inline constexpr uint32_t CeuBaixo = 0xC4EAFF;
inline constexpr uint32_t MorroLonge = 0xA3D98F;
inline constexpr uint32_t MorroPerto = 0x74C45E;
inline constexpr uint32_t Grama = 0x5AB83E;
inline constexpr uint32_t GramaEscura = 0x2A7328;  // the dark leaves' green
inline constexpr uint32_t Terra = 0xA86F3A;
inline constexpr uint32_t TerraClara = 0xD9AE72;
inline constexpr uint32_t TerraEscura = 0x5C391B;  // as the dark bark
inline constexpr uint32_t Folha = 0x3FA63A;
inline constexpr uint32_t FolhaClara = 0x86D150;
inline constexpr uint32_t FolhaEscura = 0x2A7328;
inline constexpr uint32_t Tronco = 0x8E5B2E;
inline constexpr uint32_t TroncoEscuro = 0x5C391B;
inline constexpr uint32_t Fogo = 0xFFE45A;
inline constexpr uint32_t FogoLaranja = 0xFF931F;
inline constexpr uint32_t FogoVermelho = 0xE5401C;
inline constexpr uint32_t Carvao = 0x3B2C27;
inline constexpr uint32_t Fumaca = 0xB8B4AF;
inline constexpr uint32_t AmareloEscuro = 0xD69E0C;
inline constexpr uint32_t RoxoEscuro = 0x5B3294;
inline constexpr uint32_t Camisa = 0xFF6F3C;
inline constexpr uint32_t CamisaEscura = 0xE5401C;  // as the red of the flames
inline constexpr uint32_t Calcao = 0x2F66CF;
inline constexpr uint32_t PeleSombra = 0xE0A574;
inline constexpr uint32_t Cabelo = 0x5C391B;
inline constexpr uint32_t Regador = 0x27B4C9;
inline constexpr uint32_t RegadorEscuro = 0x167688;
inline constexpr uint32_t AguaEscura = 0x47ADE6;
inline constexpr uint32_t Juta = 0xDDB56E;
inline constexpr uint32_t JutaEscura = 0xA47F3C;
inline constexpr uint32_t Cobra = 0x9CCB2E;
inline constexpr uint32_t CobraEscura = 0x5B8A1C;
inline constexpr uint32_t Barriga = 0xDDB56E;  // as the bag's jute
inline constexpr uint32_t Prata = 0xDCE0EA;
inline constexpr uint32_t PrataEscura = 0x9999CC;  // of the colour cube
inline constexpr uint32_t Painel = 0x24457A;
inline constexpr uint32_t Rosa = 0xFF99CC;  // of the colour cube
inline constexpr uint32_t Contorno = cor::Contorno;
inline constexpr uint32_t Pele = cor::Pele;
inline constexpr uint32_t Vermelho = 0xE5401C;  // the balloons' red is the flames' red
inline constexpr uint32_t VermelhoEscuro = cor::VermelhoEscuro;
inline constexpr uint32_t Azul = cor::Azul;
inline constexpr uint32_t AzulEscuro = cor::AzulEscuro;
inline constexpr uint32_t Roxo = cor::Roxo;
inline constexpr uint32_t Agua = cor::Agua;
inline constexpr uint32_t Branco = 0xFFFFFF;  // of the colour cube

inline constexpr std::array<uint32_t, 39> TabelaJogo = {
    CeuAlto,       CeuMeio,    CeuBaixo,    MorroLonge,   MorroPerto,     Grama,
    Terra,         TerraClara, Folha,       FolhaClara,   FolhaEscura,    Tronco,
    TroncoEscuro,  Fogo,       FogoLaranja, FogoVermelho, Carvao,         Fumaca,
    AmareloEscuro, RoxoEscuro, Camisa,      Calcao,       PeleSombra,     Regador,
    RegadorEscuro, AguaEscura, Juta,        JutaEscura,   Cobra,          CobraEscura,
    Prata,         Painel,     Contorno,    Pele,         VermelhoEscuro, Azul,
    AzulEscuro,    Roxo,       Agua};

}  // namespace tz::disco::corjogo
