// The search's own table: a platform that shows nothing, plays nothing and
// never really waits. Its time is virtual and moves only when the rules
// sleep; it runs no timer, since the rules of a hand create none; an alert
// counts as read and a question as accepted at once. The desktop program
// and the simulator seat the Maestro on it alike.
#pragma once

#include <cstdint>

#include "plataforma/Plataforma.h"
#include "presentation/VistaMesaDibujada.h"

class RelojDelMaestro : public RelojYSistema {
  public:
    MomentoLocal Ahora() const override;
    void ProcesaEventos() override {}
    void Duerme(int ms) override { ms_ += ms > 0 ? ms : 0; }
    void EsperaEnRondas(int rondas, int paso) override
    {
        if (rondas > 0 && paso > 0) ms_ += static_cast<std::int64_t>(rondas) * paso;
    }
    int CreaTemporizador(int, std::function<void()>) override { return ++temporizadores_; }
    void ParaTemporizador(int) override {}
    void PonPuntero(TipoPuntero) override {}
    std::string CarpetaDelSistema(int) const override { return {}; }
    TamanoPantalla Pantalla() const override { return {}; }
    [[noreturn]] void TerminaPrograma(int codigo) override { throw ProgramaTerminado{codigo}; }

  private:
    std::int64_t ms_ = 0;
    int temporizadores_ = 0;
    // Speech asks the time several times between two waits.
    mutable std::int64_t msDelMomento_ = -1;
    mutable MomentoLocal momento_;
};

class CajasDelMaestro : public CajasMensaje {
  public:
    void ConectaEntradaCajas(EntradaCajas entrada) override { entrada_ = std::move(entrada); }
    void MuestraAviso(TipoMensaje, const std::string&) override
    {
        if (entrada_.avisoLeido) entrada_.avisoLeido();
    }
    void CierraAviso() override {}
    void MuestraPregunta(TipoMensaje, const std::string&) override
    {
        if (entrada_.respuestaPregunta) entrada_.respuestaPregunta(true);
    }
    void CierraPregunta() override {}
    void MuestraInformacion(const std::string&) override {}
    void ProgresoInformacion(int) override {}
    void CierraInformacion() override {}
    void MuestraMensaje(const std::string&, const std::string&) override {}
    void OcultaMensaje() override {}
    void MensajeCritico(const std::string&) override {}

  private:
    EntradaCajas entrada_;
};

class SonidoDelMaestro : public SonidoYMusica {
  public:
    // Taken, so speech keeps the pace it has where sound plays.
    bool ReproduceClip(const std::string&) override { return true; }
    void FraseNumerada(int, int, int) override {}
    void EfectoNumerado(int) override {}
    void EnviaMCI(const std::string&) override {}
    bool SonandoMCI(const std::string&) override { return false; }
};

class PintorDelMaestro : public PintorEscena {
  public:
    bool ComponeEscena(const std::string&, int, const std::array<int, 3>&, int,
                       const std::string&) override
    {
        return false;
    }
};

// The roles, built before the Plataforma that refers to them.
struct PiezasMesaDelMaestro {
    RelojDelMaestro reloj_;
    CajasDelMaestro cajas_;
    VistaMesaDibujada mesa_;
    SonidoDelMaestro sonido_;
    PintorDelMaestro pintor_;
};

class MesaDelMaestro : private PiezasMesaDelMaestro, public Plataforma {
  public:
    MesaDelMaestro() : Plataforma(reloj_, cajas_, mesa_, sonido_, pintor_) {}
};
