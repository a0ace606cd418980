// The spoken lines by name. Each value is the line's row in the line table
// (TablaFrases), which the platform and the speech history record by number.
#pragma once

namespace Frase {
inline constexpr int UnoDePar = 1;
inline constexpr int DosDeJuego = 2;
inline constexpr int DosDeMedias = 3;
inline constexpr int TresDeTreintaYUna = 4;
inline constexpr int TresDeDuples = 5;
inline constexpr int AMiDerechaOIzquierda = 6;  // param: the seat seen signalling
inline constexpr int EstoyBarajando = 7;
inline constexpr int SoyManoOPostre = 8;  // silent: only the speech record moves
inline constexpr int Chica = 9;
inline constexpr int ChicaEnPaso = 10;
inline constexpr int VoyCiego = 11;
inline constexpr int MusCorrido = 12;
inline constexpr int EnviteAChica = 13;  // param of the five envite lines: the stones
inline constexpr int EnviteAGrande = 14;
inline constexpr int EnviteAJuego = 15;
inline constexpr int EnviteAPares = 16;
inline constexpr int EnviteAlPunto = 17;
inline constexpr int Envido = 18;  // param: the stones (3, 5, 10 and 15 are said)
inline constexpr int Gano = 20;
inline constexpr int Grande = 21;
inline constexpr int GrandeEnPaso = 22;
inline constexpr int HeVistoSena = 23;  // param: the signal kind
inline constexpr int NosAnotamosJuego = 24;
inline constexpr int JuegoNo = 25;
inline constexpr int JuegoSi = 26;
inline constexpr int Llevate = 28;  // param: the stones
inline constexpr int Mas = 29;      // param: 2, 3, 5 or 10
inline constexpr int MeQuedo = 30;  // param: the cards kept
inline constexpr int Mus = 31;
inline constexpr int NoHayMus = 32;
inline constexpr int NoQueremos = 33;
inline constexpr int NosLlevamos = 34;  // param: the stones
inline constexpr int Ordago = 35;
inline constexpr int ParesNo = 36;
inline constexpr int ParesSi = 37;
inline constexpr int Paso = 38;
inline constexpr int PorMiNoQuiero = 40;
inline constexpr int PorMiQuiero = 41;
inline constexpr int PuntoEnPaso = 43;
inline constexpr int PuntoYMiedo = 44;
inline constexpr int Veo = 45;
inline constexpr int AVerLasCartas = 46;
inline constexpr int SoyMano = 49;
inline constexpr int TengoJuego = 50;
inline constexpr int TengoPares = 51;
inline constexpr int TengoParesYJuego = 52;
inline constexpr int NosAnotamosVaca = 53;
inline constexpr int VoyBien = 54;
inline constexpr int Bronca = 55;
inline constexpr int ContestaBronca = 56;
inline constexpr int Lamento = 57;
inline constexpr int Presentacion = 60;  // one variant per character
}  // namespace Frase
