#include "presentation/qt/SonidoQt.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SonidoQt::SonidoQt() = default;

SonidoQt::~SonidoQt() = default;

bool SonidoQt::ReproduceClip(const std::string& ruta)
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        if (!sinSalidaAvisado_ && sinSalida_) sinSalida_();
        sinSalidaAvisado_ = true;
        return true;  // the game goes on, silent
    }
    if (ultimo_ != nullptr) ultimo_->stop();
    auto& clip = clips_[ruta];
    if (!clip) {
        clip = std::make_unique<QSoundEffect>();
        clip->setSource(
            QUrl::fromLocalFile(QFileInfo(QString::fromStdString(ruta)).absoluteFilePath()));
    }
    clip->play();
    ultimo_ = clip.get();
    return true;
}

void SonidoQt::EnviaMCI(const std::string& orden)
{
    if (const auto leida = LeeOrdenMCI(orden)) musica_.Ejecuta(*leida);
}
