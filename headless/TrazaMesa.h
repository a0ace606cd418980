// The table calls of the headless platform in order, one short text each
// ("Habla 3 32 0", "Efecto 7", "Estado BARAJANDO", "Informacion ..."), shared
// by its boxes, table and sound. Switched off, nothing is kept (the simulator).
#pragma once

#include <string>
#include <vector>

class TrazaMesa {
  public:
    bool Grabando() const { return graba_; }
    void Graba(std::string llamada)
    {
        if (graba_) llamadas_.push_back(std::move(llamada));
    }

    void GrabaMesa(bool grabar) { graba_ = grabar; }
    const std::vector<std::string>& LlamadasMesa() const { return llamadas_; }
    void BorraLlamadasMesa() { llamadas_.clear(); }

  private:
    bool graba_ = true;
    std::vector<std::string> llamadas_;
};
