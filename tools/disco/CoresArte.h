/*
 * Keeps the art's colours as 0xRRGGBB numbers, gathers them into two tables of 39 entries, one for
 * the room and title screens and one for the installer's panel, and turns a number into a Qt
 * colour when something is painted. The paint and the table entry come from the same constant, so
 * an edit here moves both together. The game's own table borrows some of these values as well.
 */
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

// The colours the art is painted with. Each has its own entry in the palette it is drawn for,
// so flat areas keep their exact colour after quantising; only soft edges fall on neighbours.
namespace tz::disco::cor {

// The room and the title screens.
inline constexpr uint32_t Parede = 0xFFE9A8;        // warm yellow wall
inline constexpr uint32_t ParedeSombra = 0xF2CF7E;  // wall in the corners
inline constexpr uint32_t Rodape = 0xB5651D;
inline constexpr uint32_t Piso = 0xD9A066;
inline constexpr uint32_t PisoEscuro = 0xB9804A;
inline constexpr uint32_t Tapete = 0x7FC8F8;
inline constexpr uint32_t TapeteBorda = 0x3D8FD1;
inline constexpr uint32_t Madeira = 0xC07A3E;
inline constexpr uint32_t MadeiraEscura = 0x8A4F22;
// Sits in both tables here and, through an alias, in the game's, because the shared outline pen
// uses it on whatever screen is painted. A table without it would push those outlines to another
// entry.
inline constexpr uint32_t Contorno = 0x3A2A1E;  // the dark outline every object wears
inline constexpr uint32_t Branco = 0xFFFFFF;
inline constexpr uint32_t Creme = 0xFFF6E0;
inline constexpr uint32_t Vermelho = 0xE8383D;
inline constexpr uint32_t VermelhoEscuro = 0xA82028;
inline constexpr uint32_t Laranja = 0xFF9A2E;
inline constexpr uint32_t Amarelo = 0xFFD92E;
inline constexpr uint32_t AmareloClaro = 0xFFF27A;
inline constexpr uint32_t Verde = 0x4CBF4B;
inline constexpr uint32_t VerdeEscuro = 0x2E7D32;
inline constexpr uint32_t Azul = 0x2F7DE1;
inline constexpr uint32_t AzulEscuro = 0x1B3B8C;
inline constexpr uint32_t AzulNoite = 0x17224F;
inline constexpr uint32_t Agua = 0x9FE3F5;
inline constexpr uint32_t Roxo = 0x8E5BD6;
inline constexpr uint32_t Rosa = 0xFF8FB8;
inline constexpr uint32_t RosaEscuro = 0xD94F84;
inline constexpr uint32_t Pele = 0xF7C99B;
inline constexpr uint32_t Cinza = 0x9AA0A8;
inline constexpr uint32_t CinzaClaro = 0xD6DAE0;
inline constexpr uint32_t CinzaEscuro = 0x4E545C;
inline constexpr uint32_t Preto = 0x1A1A1A;
inline constexpr uint32_t Marrom = 0x7A4A26;
inline constexpr uint32_t Ceu = 0x8FD3FF;
inline constexpr uint32_t CeuClaro = 0xCDEEFF;
inline constexpr uint32_t Dourado = 0xE6B422;
inline constexpr uint32_t Lilas = 0xC9A8F0;
inline constexpr uint32_t VerdeClaro = 0xB5EBA0;
inline constexpr uint32_t Papel = 0xFFFDF5;
inline constexpr uint32_t Por = 0xFF8A5C;  // sunset

// Holds each of the 39 constants above once. A new colour needs the size raised too: one
// initialiser too many does not compile, while a size larger than the list fills the rest with 0,
// which is black.
inline constexpr std::array<uint32_t, 39> TabelaTitulo = {
    Parede,     ParedeSombra,  Rodape,       Piso,   PisoEscuro,  Tapete,   TapeteBorda,
    Madeira,    MadeiraEscura, Contorno,     Branco, Creme,       Vermelho, VermelhoEscuro,
    Laranja,    Amarelo,       AmareloClaro, Verde,  VerdeEscuro, Azul,     AzulEscuro,
    AzulNoite,  Agua,          Roxo,         Rosa,   RosaEscuro,  Pele,     Cinza,
    CinzaClaro, CinzaEscuro,   Preto,        Marrom, Ceu,         CeuClaro, Dourado,
    Lilas,      VerdeClaro,    Papel,        Por};

// The installer's panel: cool blues with bright button colours.
inline constexpr uint32_t PainelFundo = 0x2B5BA8;
inline constexpr uint32_t PainelClaro = 0x5A8BD6;
inline constexpr uint32_t PainelEscuro = 0x173A73;
inline constexpr uint32_t BotaoFace = 0xF4F1E8;
inline constexpr uint32_t BotaoRealce = 0xFFE066;
inline constexpr uint32_t BotaoSombra = 0x0F2550;

// Shares 29 colours with the title's table and adds the six panel colours and four unnamed blues:
// 29 + 6 + 4 = 39.
inline constexpr std::array<uint32_t, 39> TabelaInstalador = {
    PainelFundo, PainelClaro, PainelEscuro, BotaoFace,      BotaoRealce, BotaoSombra, Contorno,
    Branco,      Creme,       Vermelho,     VermelhoEscuro, Laranja,     Amarelo,     AmareloClaro,
    Verde,       VerdeEscuro, Azul,         AzulEscuro,     Agua,        Roxo,        Rosa,
    Pele,        Cinza,       CinzaClaro,   CinzaEscuro,    Preto,       Marrom,      Ceu,
    CeuClaro,    Dourado,     Lilas,        VerdeClaro,     Papel,       Madeira,     MadeiraEscura,
    0x6FA8F0,    0x98C4FA,    0xC2DCFC,     0x0A1A38};

// Reads the bytes from the top down: 0xFFE9A8 gives red 255, green 233 and blue 168. Bits above
// the lower 24 are dropped and the result is opaque.
inline QColor Q(uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

}  // namespace tz::disco::cor
