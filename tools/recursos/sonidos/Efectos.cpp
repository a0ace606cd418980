// The effect recipes. Clicks, knocks, sweeps, bells, instruments and most
// animals are synthesised here; laughter, booing and a few calls are said by
// espeak-ng as a person at the table would imitate them.
#include "tools/recursos/sonidos/Efectos.h"

#include <cmath>
#include <numbers>

#include "tools/recursos/sonidos/Sintesis.h"
#include "tools/recursos/sonidos/Voces.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = std::numbers::pi;

// A little room around effects that happen at the table.
const std::vector<std::string> kSalaPequena = {"reverb", "15", "50", "30"};
// The numbers are sox's reverberance, high-frequency damping and room scale, in percent. The
// damping matches the small room; the tail and the space are larger.
const std::vector<std::string> kSalaGrande = {"reverb", "40", "50", "80"};

// A burst of noise through a band: the body of clicks, flaps and claps.
Senal Chasquido(double centroHz, double q, double caida, std::uint32_t semilla, double duracion = 0)
{
    // Without an explicit length the noise runs half as long again as its decay: a caida of 0.02
    // gives 0.03 s.
    Senal s = Ruido(duracion > 0 ? duracion : caida * 1.5, semilla);
    PasoBanda(s, Constante(centroHz), q);
    // Shaped after the filter, so that the envelope also governs the filter's own ringing and the
    // onset stays sharp.
    Envolvente(s, 0.0005, caida);
    return s;
}

// A struck, quickly damped tone: wood, knocks, thumps.
Senal Golpe(double hz, double caida, double segundos = 0.3)
{
    Senal s = Tono(segundos, Constante(hz));
    Envolvente(s, 0.0008, caida);
    return s;
}

// A bell: inharmonic partials, the higher dying sooner.
Senal Campana(double hz, double segundos)
{
    Senal s = Silencio(segundos);
    const double parciales[][3] = {
        {1.0, 1.0, 1.0}, {2.76, 0.5, 0.5}, {5.4, 0.25, 0.3}, {2.0, 0.3, 0.7}};
    for (const auto& p : parciales) {
        Senal parcial = Tono(segundos, Constante(hz * p[0]));
        // Each row holds a frequency ratio, a gain and a share of the length used as decay. For a
        // 1.2 s bell at 659.3 Hz the second row gives 1819.7 Hz at gain 0.5, decaying over 0.6 s.
        Envolvente(parcial, 0.002, segundos * p[2]);
        Mezcla(s, parcial, 0, p[1]);
    }
    return s;
}

// A voiced sound through two formants: the throat of the synthesised animals.
Senal Garganta(double segundos, const Curva& hz, const Curva& f1, const Curva& f2, double aspereza,
               std::uint32_t semilla)
{
    Senal fuente = Tono(segundos, hz, Onda::Sierra);
    Mezcla(fuente, Ruido(segundos, semilla), 0, aspereza);
    // The filters work in place, so each formant needs its own copy of the source. Both copies
    // carry the same sawtooth and noise, which keeps them sounding like one voice; the upper
    // formant is mixed in lower, at 0.6.
    Senal a = fuente, b = fuente;
    PasoBanda(a, f1, 5);
    PasoBanda(b, f2, 7);
    Mezcla(a, b, 0, 0.6);
    return a;
}

Curva Vibrato(double hz, double profundidad, double velocidad)
{
    // Captured by value because the curve outlives this call. The depth is a fraction of the
    // pitch: 2900 Hz with 0.04 swings between 2784 and 3016 Hz.
    return [=](double t) { return hz * (1 + profundidad * std::sin(2 * kPi * velocidad * t)); };
}

Senal Dice(const char* variante, int tono, int velocidad, const char* texto,
           const fs::path& temporales, const std::string& nombre)
{
    // The name goes along with the temporary folder, so phrases spoken for different effects need
    // different names; Coro adds a number for each voice.
    return Pronuncia({variante, tono, velocidad, {}}, texto, temporales, "efecto-" + nombre);
}

// Every recipe has this one signature so that the table at the end can hold them all. Recipes that
// do not speak leave the folder unnamed and unused.
SonidoEfecto Punch(const fs::path&)
{
    // The body of the blow is a pitch dropping from 170 to 45 Hz; the short low-passed noise added
    // below supplies the moment of impact.
    Senal s = Tono(0.35, Glisando(170, 45, 0.25));
    Envolvente(s, 0.002, 0.3);
    Senal ruido = Ruido(0.1, 11);
    PasoBajo(ruido, 1500);
    Envolvente(ruido, 0.0005, 0.05);
    Mezcla(s, ruido, 0, 0.9);
    return {s, {"bass", "+4"}};
}

SonidoEfecto Tac(const fs::path&)
{
    Senal s = Golpe(1750, 0.05);
    Mezcla(s, Golpe(2650, 0.03), 0, 0.5);
    // The tones alone would sound like a small bar being struck; this very short noise gives the
    // contact its edge.
    Mezcla(s, Chasquido(2500, 3, 0.015, 12), 0, 1.2);
    return {s, kSalaPequena};
}

SonidoEfecto Toc(const fs::path&)
{
    Senal s = Golpe(620, 0.11);
    Mezcla(s, Golpe(930, 0.07), 0, 0.6);
    Mezcla(s, Chasquido(900, 2, 0.02, 13), 0, 1.0);
    // The second knock is a little higher, 640 against 620 Hz, and its noise has another seed, so
    // it is not an exact copy of the first.
    Mezcla(s, Golpe(640, 0.11), 0.18, 0.8);  // knocked twice
    Mezcla(s, Chasquido(900, 2, 0.02, 14), 0.18, 0.8);
    return {s, kSalaPequena};
}

SonidoEfecto Pop(const fs::path&)
{
    Senal s = Tono(0.08, Glisando(260, 1500, 0.035));
    Envolvente(s, 0.001, 0.06);
    Mezcla(s, Chasquido(1200, 2, 0.01, 15), 0, 0.8);
    return {s, kSalaPequena};
}

SonidoEfecto Tecla(const fs::path&)
{
    Senal s = Chasquido(3500, 3, 0.012, 16);
    Mezcla(s, Golpe(1200, 0.015), 0, 0.4);
    Mezcla(s, Chasquido(4200, 3, 0.008, 17), 0.09, 0.6);  // the key coming back up
    return {s, kSalaPequena};
}

SonidoEfecto Tic(const fs::path&)
{
    Senal s = Chasquido(5000, 5, 0.008, 18);
    Mezcla(s, Golpe(4000, 0.01), 0, 0.5);
    return {s, kSalaPequena};
}

SonidoEfecto Click(const fs::path&)
{
    Senal s = Chasquido(2600, 3, 0.006, 19);
    Mezcla(s, Chasquido(2200, 3, 0.006, 20), 0.04, 0.7);
    return {s, kSalaPequena};
}

SonidoEfecto Op(const fs::path&)
{
    Senal s = Tono(0.12, Glisando(700, 1150, 0.1));
    Envolvente(s, 0.006, 0.12);
    // No effects: the blip stays dry.
    return {s, {}};
}

SonidoEfecto Mensaje(const fs::path&)
{
    Senal s = Campana(659.3, 1.2);
    // The second bell enters at 0.32 s while the first, 1.2 s long, is still ringing, so the two
    // overlap as a falling major third.
    Mezcla(s, Campana(523.3, 1.4), 0.32);
    return {s, kSalaPequena};
}

SonidoEfecto Cremallera(const fs::path&)
{
    Senal s = Silencio(0.6);
    RuidoBlanco azar(21);
    double t = 0;
    for (int i = 0; t < 0.5; ++i) {
        // The seed changes with i, so each tooth has its own noise and the row does not turn into
        // one repeated sample.
        Mezcla(s, Chasquido(2500 + 1500 * azar.Fraccion(), 4, 0.004, 100 + i), t,
               0.5 + 0.5 * azar.Fraccion());
        // The gap is about 14 ms at the start, 4.3 ms at t = 0.25 and close to 2.5 ms at the end.
        // The rate never drops below 70 per second, so the loop always advances.
        t += 1.0 / (70 + 330 * t / 0.5);  // the teeth pass faster and faster
    }
    return {s, {}};
}

SonidoEfecto Puerta(const fs::path&)
{
    // A creaking hinge: irregular clicks through a resonance that rises, then the slam.
    Senal chirrido = Silencio(0.9);
    RuidoBlanco azar(22);
    // Leaving the random term at zero, the gap between clicks shrinks from 40 ms at the start to
    // about 17 ms near 0.85 s; the random term makes the creak uneven.
    for (double t = 0; t < 0.85; t += 1.0 / (25 + 40 * t + 15 * azar.Fraccion())) {
        Senal clic = Silencio(0.01);
        // A single full-scale sample is an impulse: it has no pitch of its own and only sets the
        // resonance below ringing.
        clic.muestras[0] = 1.0f;
        Mezcla(chirrido, clic, t);
    }
    // Applied once to the whole row of clicks, so the resonance climbs across the full creak
    // instead of starting over at each click.
    PasoBanda(chirrido, Glisando(700, 1300, 0.85), 25);
    Senal s = chirrido;
    Senal golpe = Ruido(0.5, 23);
    PasoBajo(golpe, 400);
    Envolvente(golpe, 0.001, 0.25);
    Mezcla(golpe, Golpe(95, 0.3, 0.5), 0, 0.8);
    // A filter this narrow changes the level a lot. Setting the creak to 0.5 first gives the
    // slam's gain of 1.4 a known level to stand against; normalising after the mix would not fix
    // that balance.
    Normaliza(s, 0.5);
    // The creak lasts 0.9 s, so the slam comes after a short gap.
    Mezcla(s, golpe, 0.95, 1.4);
    return {s, kSalaGrande};
}

SonidoEfecto Coche(const fs::path&)
{
    // Two blasts of a two-tone horn.
    Senal s = Silencio(0.1);
    for (const double inicio : {0.0, 0.38}) {
        Senal bocina = Tono(0.26, Constante(415), Onda::Cuadrada);
        Mezcla(bocina, Tono(0.26, Constante(523), Onda::Cuadrada), 0, 0.8);
        // The square waves are rich in high harmonics; these two filters dull them and favour the
        // region around 1200 Hz, as a horn would.
        PasoBajo(bocina, 2500);
        PasoBanda(bocina, Constante(1200), 1.5);
        Fundidos(bocina, 0.01, 0.03);
        Mezcla(s, bocina, inicio);
    }
    return {s, {"reverb", "30", "50", "60"}};
}

SonidoEfecto Gallo(const fs::path&)
{
    // Ki-ki-ri-kiiii: three short calls and a long one that rises and falls.
    const double partes[][3] = {{0.0, 0.12, 620}, {0.16, 0.12, 660}, {0.32, 0.14, 700}};
    Senal s = Silencio(1.4);
    // Each row is start, length and pitch. The short calls end by 0.46 s, just before the long one
    // enters at 0.5.
    for (const auto& p : partes) {
        Senal nota =
            Garganta(p[1], Vibrato(p[2], 0.03, 25), Constante(1600), Constante(3000), 0.3, 24);
        Fundidos(nota, 0.015, 0.03);
        Mezcla(s, nota, p[0]);
    }
    Senal larga = Garganta(
        0.9,
        [](double t) {
            // The pitch climbs from 680 to 930 Hz in 0.3 s and then sinks to 510 at 0.9 s. Both
            // branches give 930 at the joint, so it does not jump; keep that when changing either
            // one.
            return (t < 0.3 ? 680 + 250 * t / 0.3 : 930 - 420 * (t - 0.3) / 0.6) *
                   (1 + 0.03 * std::sin(2 * kPi * 26 * t));
        },
        Constante(1700), Constante(3200), 0.35, 25);
    Fundidos(larga, 0.03, 0.25);
    Mezcla(s, larga, 0.5);
    return {s, kSalaGrande};
}

SonidoEfecto Pajaro(const fs::path&)
{
    Senal s = Silencio(1.3);
    RuidoBlanco azar(26);
    double t = 0;
    for (int i = 0; i < 9; ++i) {
        const double alto = 3800 + 1200 * azar.Fraccion();
        Senal pio = Tono(0.07, Glisando(alto, alto * 0.6, 0.07));
        Fundidos(pio, 0.01, 0.02);
        Mezcla(s, pio, t, 0.7 + 0.3 * azar.Fraccion());
        // The longer pause after the fourth chirp splits the nine into a group of four and a group
        // of five.
        t += i == 3 ? 0.3 : 0.09 + 0.04 * azar.Fraccion();
    }
    return {s, kSalaGrande};
}

Senal Silbato(double desde, double hasta, double segundos)
{
    Senal s = Tono(segundos, [=](double t) {
        // An exponential path covers equal musical intervals in equal times: from 330 to 1500 Hz
        // the halfway pitch is about 704 Hz, not 915. Both pitches must be positive and the length
        // above zero.
        return desde * std::pow(hasta / desde, t / segundos) *
               (1 + 0.01 * std::sin(2 * kPi * 6 * t));
    });
    Senal aire = Ruido(segundos, 27);
    PasoBanda(aire, Glisando(desde, hasta, segundos), 8);
    Mezcla(s, aire, 0, 0.3);
    Fundidos(s, 0.04, 0.08);
    return s;
}

SonidoEfecto Subir(const fs::path&)
{
    return {Silbato(330, 1500, 0.85), kSalaPequena};
}

SonidoEfecto Bajar(const fs::path&)
{
    return {Silbato(1500, 330, 0.85), kSalaPequena};
}

SonidoEfecto Arpa(const fs::path&)
{
    // A glissando up two octaves of D major, then the top chord rings.
    const double escala[] = {293.7, 329.6, 370.0, 392.0, 440.0, 493.9,  554.4, 587.3,
                             659.3, 740.0, 784.0, 880.0, 987.8, 1108.7, 1174.7};
    Senal s = Silencio(2.2);
    double t = 0;
    for (int i = 0; i < 15; ++i, t += 0.05) {
        // The strings start 0.05 s apart and last 1.8 s each, so the first is still sounding when
        // the fifteenth is plucked at 0.7 s. The loop bound must match the number of pitches in
        // escala.
        Mezcla(s, Pulsada(escala[i], 1.8, 0.6, 2.5), t);
    }
    // No fade-in, which would soften the first pluck.
    Fundidos(s, 0, 0.4);
    return {s, kSalaGrande};
}

// A wind instrument note: sine and a touch of its octave, breath, vibrato.
Senal NotaFlauta(double hz, double segundos, std::uint32_t semilla)
{
    Senal s = Tono(segundos, Vibrato(hz, 0.006, 5.5));
    // The octave has the same vibrato depth and rate as the fundamental, so it stays at exactly
    // twice its pitch and blends with it.
    Mezcla(s, Tono(segundos, Vibrato(2 * hz, 0.006, 5.5)), 0, 0.15);
    Senal aire = Ruido(segundos, semilla);
    PasoBanda(aire, Constante(hz * 2), 4);
    Mezcla(s, aire, 0, 0.25);
    Fundidos(s, 0.05, 0.06);
    return s;
}

SonidoEfecto Flauta(const fs::path&)
{
    const double notas[][2] = {{880.0, 0.18}, {987.8, 0.18}, {1046.5, 0.18}, {987.8, 0.18},
                               {880.0, 0.18}, {830.6, 0.18}, {880.0, 0.6}};
    Senal s;
    // The table gives pitch and length but no start, since the notes follow one another. Seeds 40
    // to 46 give each note its own breath.
    for (int i = 0; i < 7; ++i)
        Encadena(s, NotaFlauta(notas[i][0], notas[i][1], 40 + i));
    return {s, kSalaGrande};
}

// A brass note: a sawtooth whose brightness opens with the breath.
Senal NotaMetal(double hz, double segundos)
{
    Senal s = Tono(segundos, Vibrato(hz, 0.004, 5), Onda::Sierra);
    PasoBanda(
        s, [](double t) { return 900 + 1800 * std::min(1.0, t / 0.06); }, 1.2);
    Fundidos(s, 0.02, 0.04);
    return s;
}

SonidoEfecto Trompeta(const fs::path&)
{
    // Ta-ta-ta-taaa, ta-taaa.
    const double notas[][3] = {{392.0, 0.0, 0.14},  {523.3, 0.17, 0.14}, {659.3, 0.34, 0.14},
                               {784.0, 0.51, 0.45}, {659.3, 1.0, 0.14},  {784.0, 1.17, 0.7}};
    Senal s = Silencio(2.0);
    for (const auto& n : notas)
        Mezcla(s, NotaMetal(n[0], n[2]), n[1]);
    return {s, kSalaGrande};
}

SonidoEfecto Uauaua(const fs::path&)
{
    // The sad trombone: four falling notes, each opened like a "wa".
    const double notas[][2] = {{233.1, 0.4}, {220.0, 0.4}, {207.7, 0.4}, {196.0, 1.1}};
    Senal s;
    for (const auto& n : notas) {
        const double dur = n[1];
        Senal nota = Tono(
            dur,
            [&](double t) {
                // Only the last note is longer than 1 s, so it alone wavers, once it has been held
                // for 0.3 s.
                return n[0] * (dur > 1 && t > 0.3 ? 1 + 0.03 * std::sin(2 * kPi * 6 * t) : 1.0);
            },
            Onda::Sierra);
        PasoBanda(
            nota, [](double t) { return 350 + 1100 * std::min(1.0, t / 0.15); }, 2);
        Fundidos(nota, 0.02, 0.05);
        Encadena(s, nota);
    }
    return {s, kSalaPequena};
}

// One person clapping: a sharp band of noise.
void Aplaude(Senal& s, double segundos, double densidad, std::uint32_t semilla,
             const Curva& intensidad)
{
    RuidoBlanco azar(semilla);
    // densidad is claps per second on average: 2.5 s at 60 gives 150. They fall at random moments,
    // not in order of time.
    for (int i = 0; i < static_cast<int>(segundos * densidad); ++i) {
        const double t = segundos * azar.Fraccion();
        // Multiplying the seed by 1000 keeps the noises of two calls with different seeds apart as
        // long as each has at most 1000 claps.
        Mezcla(s, Chasquido(900 + 1800 * azar.Fraccion(), 1.5, 0.025, semilla * 1000 + i), t,
               intensidad(t) * (0.5 + 0.5 * azar.Fraccion()));
    }
}

SonidoEfecto Aplausos(const fs::path&)
{
    Senal s = Silencio(2.6);
    // The loudness rises for 0.3 s, holds until 1.8 and reaches zero at 2.5, the length passed
    // here; change the two together, because past 2.5 this curve turns negative.
    Aplaude(s, 2.5, 60, 50, [](double t) {
        return t < 0.3 ? t / 0.3 : t > 1.8 ? (2.5 - t) / 0.7 : 1.0;
    });
    return {s, kSalaGrande};
}

// Several people saying the same thing, each a little apart.
Senal Coro(const char* texto, int voces, const fs::path& temporales, const std::string& nombre)
{
    const char* variantes[] = {"es+m1", "es+m3", "es+m6", "es+m7", "es+f2", "es+m2"};
    Senal s;
    for (int i = 0; i < voces; ++i) {
        // Voice i enters 0.07 s after the one before and speaks a little faster. With six voices
        // the pitches are 15, 28, 41, 54, 67 and 80; beyond six the variants repeat, so the
        // modulus must match the list.
        Mezcla(s,
               Dice(variantes[i % 6], 15 + (13 * i) % 70, 120 + 9 * i, texto, temporales,
                    nombre + std::to_string(i)),
               0.07 * i, 0.6);
    }
    return s;
}

SonidoEfecto Ovacion(const fs::path& temporales)
{
    Senal s = Coro("¡olé!, ¡bravo!", 5, temporales, "ovacion");
    // The length is worked out before any clap is added, so the applause outlasts the voices by
    // 0.3 s.
    Aplaude(s, s.Segundos() + 0.3, 70, 51, Constante(0.25));  // the voices stay on top
    return {s, kSalaGrande};
}

SonidoEfecto Abucheo(const fs::path& temporales)
{
    Senal s = Coro("buuuuuuuu, ¡fuera!", 6, temporales, "abucheo");
    return {s, kSalaGrande};
}

SonidoEfecto Boo(const fs::path& temporales)
{
    return {Dice("es+m3", 20, 110, "buuuuuuuuu", temporales, "boo"), kSalaPequena};
}

SonidoEfecto Risa(const char* variante, int tono, int velocidad, const char* texto,
                  const fs::path& temporales, const char* nombre)
{
    // The four laughs share this body and differ in voice, pitch, speed and syllable.
    return {Dice(variante, tono, velocidad, texto, temporales, nombre), kSalaPequena};
}

SonidoEfecto Risa1(const fs::path& t)
{
    return Risa("es+m1", 55, 210, "ja ja ja ja ja ja", t, "risa1");
}
SonidoEfecto Risa2(const fs::path& t)
{
    return Risa("es+m7", 70, 230, "je je je je je", t, "risa2");
}
SonidoEfecto Risa3(const fs::path& t)
{
    return Risa("es+m3", 10, 170, "jo jo jo jo", t, "risa3");
}
SonidoEfecto Risa4(const fs::path& t)
{
    return Risa("es+f2", 85, 240, "ji ji ji ji ji ji", t, "risa4");
}

SonidoEfecto Vaca(const fs::path&)
{
    // Mmmuuuuu: the mouth opens slowly and the pitch sinks.
    const double dur = 1.7;
    // The formants finish opening at 0.8 s, while the pitch goes on sinking from 135 to 95 Hz
    // until the end.
    Senal s = Garganta(dur, Glisando(135, 95, dur), Glisando(250, 650, 0.8),
                       Glisando(600, 1000, 0.8), 0.15, 60);
    // This slow swell makes the closed "mmm" at the start softer than the open vowel.
    Modula(s, [](double t) { return t < 0.25 ? t / 0.25 : 1.0; });
    Fundidos(s, 0.05, 0.4);
    return {s, {"bass", "+6", "reverb", "30", "50", "60"}};
}

SonidoEfecto Burro(const fs::path&)
{
    // Hiii-haaa twice: a rough high breath in, a low bray out.
    Senal s;
    for (int i = 0; i < 2; ++i) {
        // The sound's character comes from the contrast: high formants and strong noise for the
        // "hi", low formants and a pitch near 300 Hz for the "ha". Seeds 61 to 64 give each of the
        // four parts its own noise.
        Senal hi = Garganta(0.35, Glisando(850, 1050, 0.35), Constante(2300), Constante(3200), 0.6,
                            61 + i);
        Fundidos(hi, 0.03, 0.05);
        Senal ha =
            Garganta(0.45, Glisando(320, 220, 0.45), Constante(750), Constante(1200), 0.4, 63 + i);
        Fundidos(ha, 0.02, 0.1);
        Encadena(s, hi);
        Encadena(s, ha);
    }
    return {s, kSalaGrande};
}

SonidoEfecto Cerdo(const fs::path&)
{
    // Oink, oink, oink: short nasal grunts that rise.
    Senal s = Silencio(1.0);
    for (int i = 0; i < 3; ++i) {
        Senal grunido =
            Garganta(0.2, Glisando(140, 230, 0.2), Constante(500), Constante(1500), 0.5, 65 + i);
        Fundidos(grunido, 0.01, 0.06);
        // Grunts of 0.2 s starting every 0.3 s leave 0.1 s of silence between them.
        Mezcla(s, grunido, 0.3 * i);
    }
    return {s, kSalaPequena};
}

SonidoEfecto Perro(const fs::path&)
{
    // Two barks: a short, noisy burst whose pitch drops.
    Senal s = Silencio(0.8);
    for (int i = 0; i < 2; ++i) {
        Senal ladrido =
            Garganta(0.16, Glisando(420, 260, 0.16), Constante(900), Constante(2000), 0.8, 68 + i);
        // An envelope with a 5 ms attack instead of the gentler fades used for the pig: a bark has
        // to start abruptly.
        Envolvente(ladrido, 0.005, 0.2);
        Mezcla(s, ladrido, 0.32 * i);
    }
    return {s, kSalaGrande};
}

SonidoEfecto Caballo(const fs::path&)
{
    // A whinny that shakes and falls, then hooves on the ground.
    const double dur = 1.3;
    // The pitch falls from 900 to 450 Hz while shaking by 8 % eleven times a second; halfway it
    // swings 54 Hz to each side of 675.
    Senal s = Garganta(
        dur,
        [=](double t) { return (900 - 450 * t / dur) * (1 + 0.08 * std::sin(2 * kPi * 11 * t)); },
        Constante(1100), Constante(2600), 0.3, 70);
    Fundidos(s, 0.05, 0.3);
    for (int i = 0; i < 4; ++i) {
        Senal casco = Golpe(i % 2 ? 520 : 400, 0.05, 0.1);
        Mezcla(casco, Chasquido(1200, 2, 0.01, 71 + i), 0, 0.6);
        // The extra 0.02 s on odd hooves makes the gait uneven: they land at 1.40, 1.60, 1.76 and
        // 1.96 s. The pitch alternates as well, 400 and 520 Hz.
        Mezcla(s, casco, dur + 0.1 + 0.18 * i + (i % 2) * 0.02, 0.7);
    }
    return {s, kSalaGrande};
}

SonidoEfecto Waah(const fs::path&)
{
    // A child crying "uaaah": a high, shaking voice opening from u to a.
    const double dur = 1.4;
    Senal s = Garganta(
        dur,
        [=](double t) {
            // Half a sine over the whole cry lifts the pitch from 480 to 540 Hz and back; the
            // second factor is the sob, 4 % at 7 Hz.
            return (480 + 60 * std::sin(kPi * t / dur)) * (1 + 0.04 * std::sin(2 * kPi * 7 * t));
        },
        Glisando(400, 1000, 0.25), Glisando(800, 1600, 0.25), 0.2, 72);
    Fundidos(s, 0.05, 0.35);
    return {s, kSalaPequena};
}

SonidoEfecto Pito(const fs::path&)
{
    // A referee's whistle: the pea makes it trill. Two short blasts and a long one.
    const double soplos[][2] = {{0.0, 0.18}, {0.28, 0.18}, {0.56, 0.6}};
    Senal s = Silencio(1.2);
    for (const auto& soplo : soplos) {
        Senal pito = Tono(soplo[1], Vibrato(2900, 0.04, 32));
        // The same 32 Hz and the same phase as the vibrato, so pitch and loudness rise together,
        // as one pea would make them. Change both rates together. The gain moves between 0.5 and
        // 1.
        Modula(pito, [](double t) { return 0.75 + 0.25 * std::sin(2 * kPi * 32 * t); });
        Senal aire = Ruido(soplo[1], 73);
        PasoBanda(aire, Constante(2900), 6);
        Mezcla(pito, aire, 0, 0.3);
        Fundidos(pito, 0.01, 0.03);
        Mezcla(s, pito, soplo[0]);
    }
    return {s, kSalaGrande};
}

SonidoEfecto Cucu(const fs::path&)
{
    // The cuckoo clock: "cu-cú" twice, a falling major third.
    Senal s = Silencio(1.6);
    for (int vez = 0; vez < 2; ++vez) {
        for (int nota = 0; nota < 2; ++nota) {
            const double hz = nota == 0 ? 740.0 : 587.3;
            Senal cu = Tono(0.22, Constante(hz));
            Mezcla(cu, Tono(0.22, Constante(2 * hz)), 0, 0.2);
            Mezcla(cu, Tono(0.22, Constante(3 * hz), Onda::Triangulo), 0, 0.05);
            Fundidos(cu, 0.02, 0.08);
            // The four notes start at 0, 0.28, 0.70 and 0.98 s, so the pause between the two calls
            // is longer than the one inside each.
            Mezcla(s, cu, 0.7 * vez + 0.28 * nota);
        }
    }
    return {s, kSalaPequena};
}

SonidoEfecto Cisterna(const fs::path&)
{
    // The lever, the rush of water swirling down, gurgles, and the tank refilling.
    const double dur = 3.2;
    Senal s = Chasquido(1500, 3, 0.02, 80);
    Senal agua = Ruido(dur, 81);
    PasoBanda(
        agua,
        [](double t) {
            // Two slow swings of unrelated rates keep the swirl from sounding regular. Together
            // they move the centre by at most 450 Hz, so it stays between 50 and 950; larger
            // swings could push it below zero.
            return 500 + 300 * std::sin(2 * kPi * 1.3 * t) + 150 * std::sin(2 * kPi * 3.1 * t);
        },
        1.2);
    Modula(agua, [=](double t) {
        // After a 0.3 s rise the gain falls exponentially from 1, reaching 0.25 at 1.75 s and
        // about 0.06 at the end.
        return t < 0.3 ? t / 0.3 : std::pow(10.0, -1.2 * (t - 0.3) / (dur - 0.3));
    });
    Mezcla(s, agua, 0.05, 1.0);
    RuidoBlanco azar(82);
    for (int i = 0; i < 14; ++i) {
        const double hz = 250 + 350 * azar.Fraccion();
        // Each bubble's pitch rises to 1.8 times its start within 50 ms, for example from 250 to
        // 450 Hz; the quick rise is what makes it gurgle.
        Senal burbuja = Tono(0.05, Glisando(hz, hz * 1.8, 0.05));
        Fundidos(burbuja, 0.005, 0.02);
        Mezcla(s, burbuja, 0.6 + 2.0 * azar.Fraccion(), 0.25);
    }
    Senal relleno = Ruido(1.0, 83);
    PasoBanda(relleno, Constante(2200), 3);
    Fundidos(relleno, 0.3, 0.4);
    // The refill enters at 2.6 s, under the fading rush, so no silence separates them.
    Mezcla(s, relleno, dur - 0.6, 0.15);
    return {s, kSalaPequena};
}

// One card flapping or sliding: noise in the band of stiff paper.
Senal Carta(double caida, std::uint32_t semilla)
{
    // The recipe for one dealt card has the same name. The arguments tell them apart: BarajaPe's
    // calls with a decay and a seed land here, and the table at the end takes the one that fits
    // its type.
    return Chasquido(3500, 2, caida, semilla);
}

SonidoEfecto BarajaPe(const fs::path&)
{
    // Two riffles (the cards flapping down ever faster) and the bridge.
    Senal s = Silencio(1.8);
    // The counter runs on through both riffles and bridges, so no two cards share a noise.
    std::uint32_t semilla = 300;
    for (const double inicio : {0.0, 0.8}) {
        double t = 0;
        // i has already gone up when t is moved, so the gaps shrink from 15.8 ms to 8 ms and t
        // ends at 0.476. The bridge then runs from 0.506 to 0.756 s, clear of the second riffle at
        // 0.8.
        for (int i = 0; i < 40; ++i, t += 0.016 - 0.0002 * i) {
            Mezcla(s, Carta(0.004, ++semilla), inicio + t, 0.6);
        }
        Senal puente = Ruido(0.25, ++semilla);
        PasoBanda(puente, Glisando(1500, 3000, 0.25), 2);
        Fundidos(puente, 0.05, 0.15);
        Mezcla(s, puente, inicio + t + 0.03, 0.5);
    }
    return {s, kSalaPequena};
}

// One card dealt: short enough to play at every card of a deal.
SonidoEfecto Carta(const fs::path&)
{
    Senal s = Silencio(0.13);
    Senal desliza = Ruido(0.07, 430);
    PasoBanda(desliza, Glisando(2800, 4200, 0.07), 2);
    Fundidos(desliza, 0.02, 0.04);
    Senal cae = Ruido(0.04, 431);
    PasoBajo(cae, 900);
    Envolvente(cae, 0.001, 0.025);
    Mezcla(s, desliza, 0);
    // The muffled landing starts exactly when the 0.07 s slide ends and is over by 0.11 s, inside
    // the 0.13 s reserved.
    Mezcla(s, cae, 0.07, 0.8);
    return {s, kSalaPequena};
}

SonidoEfecto BarajaMe(const fs::path&)
{
    // Four cards dealt: each slides off the pack and lands on the cloth.
    Senal s = Silencio(1.1);
    for (int i = 0; i < 4; ++i) {
        // Seeds 400 and 410 onwards keep the slides and landings distinct for up to ten cards.
        Senal carta = Ruido(0.09, 400 + i);
        PasoBanda(carta, Glisando(2500, 4500, 0.09), 2);
        Fundidos(carta, 0.03, 0.05);
        Senal cae = Ruido(0.05, 410 + i);
        PasoBajo(cae, 900);
        Envolvente(cae, 0.001, 0.03);
        Mezcla(s, carta, 0.25 * i);
        // The offset of 0.09 s is the length of the slide; change them together.
        Mezcla(s, cae, 0.25 * i + 0.09, 0.8);
    }
    return {s, kSalaPequena};
}

}  // namespace

const std::map<std::string, RecetaEfecto>& RecetasEfectos()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The keys are the effects' public names and need not match the functions, as with
    // "sndzip" and "toilet". If a key is repeated, the map keeps just one of its entries.
    static const std::map<std::string, RecetaEfecto> recetas = {
        {"abucheo", &Abucheo},   {"aplausos", &Aplausos}, {"arpa", &Arpa},
        {"bajar", &Bajar},       {"barajame", &BarajaMe}, {"barajape", &BarajaPe},
        {"boo", &Boo},           {"burro", &Burro},       {"caballo", &Caballo},
        {"carta", &Carta},       {"cerdo", &Cerdo},       {"coche", &Coche},
        {"cucu", &Cucu},         {"flauta", &Flauta},     {"gallo", &Gallo},
        {"ovacion", &Ovacion},   {"pajaro", &Pajaro},     {"perro", &Perro},
        {"pito", &Pito},         {"pop", &Pop},           {"puerta", &Puerta},
        {"punch", &Punch},       {"risa1", &Risa1},       {"risa2", &Risa2},
        {"risa3", &Risa3},       {"risa4", &Risa4},       {"sndclick", &Click},
        {"sndmsg", &Mensaje},    {"sndop", &Op},          {"sndtic", &Tic},
        {"sndzip", &Cremallera}, {"subir", &Subir},       {"tac", &Tac},
        {"tecla", &Tecla},       {"toc", &Toc},           {"toilet", &Cisterna},
        {"trompeta", &Trompeta}, {"uauaua", &Uauaua},     {"vaca", &Vaca},
        {"waah", &Waah},
    };
    return recetas;
}
