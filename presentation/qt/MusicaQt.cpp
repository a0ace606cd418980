/*
 * Turns the open, close and play commands into calls on one media player, made when first needed
 * and only if the system has an audio output. Prepara first plays a short silence from memory;
 * until it ends, fails or times out, opens and plays are only noted, and TerminaPreparacion then
 * carries out what is still pending. Prepara has to come before the first open, because once a
 * player exists it does nothing.
 */
#include "presentation/qt/MusicaQt.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kMsSilencio = 300;
// The silence should end long before this; a player that never tells does
// not hold the music back for longer.
constexpr int kMsLimitePreparacion = 3000;

// A wave of ms milliseconds of silence, 8-bit mono.
QByteArray WavSilencio(int ms)
{
    constexpr int kMuestreo = 22050;
    // One byte per sample, so the sample count is also the byte count: 300 ms give 22050 * 300 /
    // 1000 = 6615.
    const int muestras = kMuestreo * ms / 1000;
    QByteArray wav;
    const auto escribe = [&wav](quint32 valor, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.append(static_cast<char>((valor >> (8 * i)) & 0xff));
    };
    wav.append("RIFF");
    // The RIFF size leaves out the 8 bytes before its end: 36 of remaining header plus the
    // samples, 6651 for 300 ms.
    escribe(36 + muestras, 4);
    wav.append("WAVEfmt ");
    escribe(16, 4);
    escribe(1, 2);  // PCM
    escribe(1, 2);  // mono
    escribe(kMuestreo, 4);
    escribe(kMuestreo, 4);
    escribe(1, 2);
    escribe(8, 2);
    wav.append("data");
    escribe(muestras, 4);
    // Unsigned 8-bit samples rest at 0x80; zeros would be the lowest level, not the middle.
    wav.append(QByteArray(muestras, static_cast<char>(0x80)));
    return wav;
}

QUrl UrlDeRuta(const std::string& ruta)
{
    return QUrl::fromLocalFile(QFileInfo(QString::fromStdString(ruta)).absoluteFilePath());
}

}  // namespace

// Defined here, where the Qt types behind the unique_ptrs are complete; the header only declares
// them.
MusicaQt::MusicaQt() = default;

MusicaQt::~MusicaQt() = default;

bool MusicaQt::Reproductor()
{
    if (reproductor_) return true;
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    salida_ = std::make_unique<QAudioOutput>();
    reproductor_ = std::make_unique<QMediaPlayer>();
    reproductor_->setAudioOutput(salida_.get());
    return true;
}

void MusicaQt::Prepara()
{
    if (reproductor_ || !Reproductor()) return;
    // Set before anything can play, so a signal sent during the calls below already finds the
    // preparation under way.
    preparando_ = true;
    QObject::connect(
        reproductor_.get(), &QMediaPlayer::mediaStatusChanged,
        [this](QMediaPlayer::MediaStatus estado) {
            if (estado == QMediaPlayer::EndOfMedia || estado == QMediaPlayer::InvalidMedia)
                TerminaPreparacion();
        });
    QObject::connect(reproductor_.get(), &QMediaPlayer::errorOccurred,
                     [this] { TerminaPreparacion(); });
    limitePreparacion_ = std::make_unique<QTimer>();
    limitePreparacion_->setSingleShot(true);
    QObject::connect(limitePreparacion_.get(), &QTimer::timeout, [this] { TerminaPreparacion(); });
    limitePreparacion_->start(kMsLimitePreparacion);
    silencio_.setData(WavSilencio(kMsSilencio));
    silencio_.open(QIODevice::ReadOnly);
    reproductor_->setSourceDevice(&silencio_, QUrl(QStringLiteral("silencio.wav")));
    reproductor_->play();
}

void MusicaQt::TerminaPreparacion()
{
    // The player's signals stay connected while later pieces play, so their ends and errors also
    // arrive here and must change nothing.
    if (!preparando_) return;
    preparando_ = false;
    limitePreparacion_->stop();
    reproductor_->stop();
    if (rutaPendiente_) reproductor_->setSource(UrlDeRuta(*rutaPendiente_));
    if (rutaPendiente_ && tocaPendiente_) reproductor_->play();
    rutaPendiente_.reset();
    tocaPendiente_ = false;
}

void MusicaQt::Ejecuta(const OrdenMCI& orden)
{
    switch (orden.verbo) {
        case VerboMCI::Abre:
            if (!Reproductor()) return;
            alias_ = orden.alias;
            tocaPendiente_ = false;
            if (preparando_) {
                rutaPendiente_ = orden.ruta;
                return;
            }
            reproductor_->stop();
            reproductor_->setSource(UrlDeRuta(orden.ruta));
            break;
        case VerboMCI::Cierra:
            if (!reproductor_ || orden.alias != alias_) return;
            alias_.clear();
            rutaPendiente_.reset();
            tocaPendiente_ = false;
            // The silence runs on to its end; with nothing pending, no piece follows it.
            if (preparando_) return;
            reproductor_->stop();
            break;
        case VerboMCI::Toca:
            if (!reproductor_ || orden.alias != alias_) return;
            if (preparando_) {
                tocaPendiente_ = true;
                return;
            }
            reproductor_->setPosition(0);
            reproductor_->play();
            break;
    }
}

bool MusicaQt::Sonando(const std::string& alias) const
{
    if (!reproductor_ || alias != alias_ || QMediaDevices::audioOutputs().isEmpty()) return false;
    // A play asked for during the silence already counts as sounding, though nothing is heard yet.
    if (preparando_) return tocaPendiente_;
    return reproductor_->playbackState() == QMediaPlayer::PlayingState &&
           reproductor_->error() == QMediaPlayer::NoError;
}
