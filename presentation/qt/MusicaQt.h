// The music player of the desktop: one QMediaPlayer with its output, carrying
// out the media-control commands the core writes. One piece is open at a
// time, under its alias; a command for another alias does nothing. Close
// only stops: emptying the player's source tears its output down, and the
// next piece would lose its start again.
#pragma once

#include <QBuffer>
#include <memory>
#include <optional>
#include <string>

#include "presentation/OrdenesMCI.h"

class QAudioOutput;
class QMediaPlayer;
class QTimer;

class MusicaQt {
  public:
    MusicaQt();
    ~MusicaQt();

    // Qt 6.4's player loses the first second of its first play while the
    // output starts, so the output is started once with a moment of silence;
    // a piece asked for meanwhile waits for the silence to end.
    void Prepara();
    void Ejecuta(const OrdenMCI& orden);
    bool Sonando(const std::string& alias) const;

  private:
    // Made on first use, and only when there is an output to play on.
    bool Reproductor();
    void TerminaPreparacion();

    std::unique_ptr<QAudioOutput> salida_;
    std::unique_ptr<QMediaPlayer> reproductor_;
    std::unique_ptr<QTimer> limitePreparacion_;
    std::string alias_;
    QBuffer silencio_;
    bool preparando_ = false;
    // While preparing: the piece opened and whether it was asked to play.
    std::optional<std::string> rutaPendiente_;
    bool tocaPendiente_ = false;
};
