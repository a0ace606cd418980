// Sound on the desktop: one QSoundEffect per clip file, kept while the clips
// recently played fit a budget (every line a character says is a clip of its
// own); a new clip stops the one before. Music goes to one media player. The core times every clip
// from its file size, so the player's state is never read (with no sound server it reports
// "playing" for ever). Without an output nothing plays.
#pragma once

#include <memory>

#include "plataforma/SonidoYMusica.h"
#include "presentation/qt/CacheLimitada.h"
#include "presentation/qt/MusicaQt.h"

class QSoundEffect;

class SonidoQt : public SonidoYMusica {
  public:
    SonidoQt();
    ~SonidoQt() override;

    // False for a file that is not a WAVE clip, or that the player could not
    // load before.
    bool ReproduceClip(const std::string& ruta) override;
    void FraseNumerada(int, int, int) override {}
    void EfectoNumerado(int) override {}
    void ConectaSinSalida(std::function<void()> avisa) override { sinSalida_ = std::move(avisa); }
    void EnviaMCI(const std::string& orden) override;
    bool SonandoMCI(const std::string& alias) override { return musica_.Sonando(alias); }
    // Opens the music's output ahead of the first piece (MusicaQt::Prepara).
    void PreparaMusica() { musica_.Prepara(); }

  private:
    // By path, costed by the file's size.
    CacheLimitada<std::unique_ptr<QSoundEffect>> clips_;
    QSoundEffect* ultimo_ = nullptr;
    std::function<void()> sinSalida_;
    bool sinSalidaAvisado_ = false;
    MusicaQt musica_;
};
