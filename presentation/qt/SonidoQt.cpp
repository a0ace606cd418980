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

SonidoQt::SonidoQt() = default;

SonidoQt::~SonidoQt() = default;

bool SonidoQt::ReproduceClip(const std::string& ruta)
{
    const QString camino = QFileInfo(QString::fromStdString(ruta)).absoluteFilePath();
    auto hecho = clips_.find(ruta);
    if (hecho != clips_.end() ? hecho->second->status() == QSoundEffect::Error : !EsWav(camino))
        return false;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        if (!sinSalidaAvisado_ && sinSalida_) sinSalida_();
        sinSalidaAvisado_ = true;
        return true;  // the game goes on, silent
    }
    if (ultimo_ != nullptr) ultimo_->stop();
    auto& clip = clips_[ruta];
    if (!clip) {
        clip = std::make_unique<QSoundEffect>();
        clip->setSource(QUrl::fromLocalFile(camino));
    }
    clip->play();
    ultimo_ = clip.get();
    return true;
}

void SonidoQt::EnviaMCI(const std::string& orden)
{
    if (const auto leida = LeeOrdenMCI(orden)) musica_.Ejecuta(*leida);
}
