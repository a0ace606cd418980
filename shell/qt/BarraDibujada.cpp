/*
 * Draws a value as a fill label laid over a background label, and recomputes the fill's width
 * whenever the value or the widget's size changes.
 */
#include "shell/qt/BarraDibujada.h"

#include <algorithm>

BarraDibujada::BarraDibujada(QWidget* padre) : QLabel(padre), relleno_(new QLabel(this))
{
    setScaledContents(true);
    relleno_->setScaledContents(true);
}

void BarraDibujada::PonDibujos(const QPixmap& fondo, const QPixmap& relleno)
{
    setPixmap(fondo);
    relleno_->setPixmap(relleno);
}

void BarraDibujada::PonValor(int valor, int maximo)
{
    // At least 1, since AjustaRelleno divides by it.
    maximo_ = std::max(1, maximo);
    valor_ = std::clamp(valor, 0, maximo_);
    AjustaRelleno();
}

void BarraDibujada::resizeEvent(QResizeEvent* evento)
{
    QLabel::resizeEvent(evento);
    AjustaRelleno();
}

void BarraDibujada::AjustaRelleno()
{
    // Integer division rounds down: 150 pixels at 33 of 100 give 49.
    relleno_->setGeometry(0, 0, width() * valor_ / maximo_, height());
}
