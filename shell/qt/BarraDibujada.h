// A two-picture bar: the background picture, and the fill picture over it as
// wide as the value's share of the maximum.
#pragma once

#include <QLabel>

class BarraDibujada : public QLabel {
  public:
    explicit BarraDibujada(QWidget* padre);
    void PonDibujos(const QPixmap& fondo, const QPixmap& relleno);
    void PonValor(int valor, int maximo);
    int Valor() const { return valor_; }

  protected:
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void AjustaRelleno();

    QLabel* relleno_;
    int valor_ = 0;
    int maximo_ = 100;
};
