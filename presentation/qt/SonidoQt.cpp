#include "presentation/qt/SonidoQt.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// A clip the player can take: a readable RIFF WAVE file. The player itself
// tells a bad file only later, from its event loop, when the game has gone on.
bool EsWav(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray cabecera = f.read(12);
    return cabecera.size() == 12 && cabecera.startsWith("RIFF") && cabecera.endsWith("WAVE");
}

}  // namespace

// About a minute and a half of clips.
constexpr std::size_t kBytesClips = std::size_t{2} << 20;

SonidoQt::SonidoQt() : clips_(kBytesClips) {}

SonidoQt::~SonidoQt() = default;

bool SonidoQt::ReproduceClip(const std::string& ruta)
{
    const QFileInfo fichero(QString::fromStdString(ruta));
    const QString camino = fichero.absoluteFilePath();
    const std::unique_ptr<QSoundEffect>* hecho = clips_.Busca(ruta);
    if (hecho != nullptr ? (*hecho)->status() == QSoundEffect::Error : !EsWav(camino)) return false;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        if (!sinSalidaAvisado_ && sinSalida_) sinSalida_();
        sinSalidaAvisado_ = true;
        return true;  // the game goes on, silent
    }
    if (ultimo_ != nullptr) ultimo_->stop();
    if (hecho == nullptr) {
        auto clip = std::make_unique<QSoundEffect>();
        clip->setSource(QUrl::fromLocalFile(camino));
        // The one just stopped is the most recent after this one: never let go of.
        hecho = &clips_.Pon(ruta, std::move(clip), static_cast<std::size_t>(fichero.size()));
    }
    (*hecho)->play();
    ultimo_ = hecho->get();
    return true;
}

void SonidoQt::EnviaMCI(const std::string& orden)
{
    if (const auto leida = LeeOrdenMCI(orden)) musica_.Ejecuta(*leida);
}
