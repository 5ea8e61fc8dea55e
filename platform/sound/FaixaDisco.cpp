/*
 * Turns an audio track of a mounted disc into interleaved stereo floats, read from the disc's own
 * samples. The opener made by AbreFaixaDisco chooses the track by its path; each Le then continues
 * from saida_, a position in frames at the output rate, which Salta also moves. Equal rates are
 * read in batches, others interpolated frame by frame. A short read sets falhou_ for good: later
 * calls to Le give nothing and Salta refuses.
 */
#include "platform/sound/FaixaDisco.h"

#include <algorithm>
#include <vector>

namespace tz {

namespace {

class DecodificadorAmostras : public DecodificadorFaixa {
  public:
    DecodificadorAmostras(std::shared_ptr<const DiscoArquivos> disco, FaixaAudio faixa, int taxa)
        : disco_(std::move(disco)), faixa_(faixa), taxa_(taxa) {}

    // In output frames, rounded down: at half the disc's rate, 1001 disc frames give 500.
    int64_t Quadros() const override { return faixa_.Quadros * taxa_ / DiscoArquivos::TaxaFaixas; }

    size_t Le(float* saida, size_t quadros) override {
        if (falhou_) return 0;
        const int64_t resta = Quadros() - saida_;
        if (resta <= 0) return 0;
        quadros = static_cast<size_t>(std::min<int64_t>(int64_t(quadros), resta));
        if (taxa_ == DiscoArquivos::TaxaFaixas) return LeDireto(saida, quadros);
        return LeReamostrando(saida, quadros);
    }

    bool Falhou() const override { return falhou_; }

    // Moves forward from the current place. With 100 frames left, 100 succeeds; 101 stops at the
    // end and returns false.
    bool Salta(int64_t quadros) override {
        if (quadros < 0 || falhou_) return false;
        saida_ += quadros;
        if (saida_ > Quadros()) {
            saida_ = Quadros();
            return false;
        }
        return true;
    }

  private:
    size_t LeDireto(float* saida, size_t quadros) {
        size_t feitos = 0;
        while (feitos < quadros) {
            const size_t n = std::min<size_t>(quadros - feitos, Lote);
            amostras_.resize(2 * n);
            const size_t vieram = disco_->LeAmostras(faixa_.Numero, saida_, amostras_.data(), n);
            for (size_t i = 0; i < 2 * vieram; ++i)
                saida[2 * feitos + i] = float(amostras_[i]) / 32768.0f;
            feitos += vieram;
            saida_ += int64_t(vieram);
            // Le already cut the request to what the track has left, so a short read is a failure,
            // not the end; the frames that came are still returned.
            if (vieram < n) {
                falhou_ = true;
                break;
            }
        }
        return feitos;
    }

    // Each output frame between the two disc frames around its place.
    size_t LeReamostrando(float* saida, size_t quadros) {
        for (size_t i = 0; i < quadros; ++i) {
            // Worked out afresh from saida_, so no rounding error builds up. At twice the disc's
            // rate, output frame 3 gives a = 1 and f = 0.5, halfway between disc frames 1 and 2.
            const int64_t num = saida_ * DiscoArquivos::TaxaFaixas;
            const int64_t a = num / taxa_;
            const float f = float(num % taxa_) / float(taxa_);
            int16_t par[4];
            // The last disc frame has no successor and is paired with itself.
            const int64_t b = std::min(a + 1, faixa_.Quadros - 1);
            if (disco_->LeAmostras(faixa_.Numero, a, par, 1) != 1 ||
                disco_->LeAmostras(faixa_.Numero, b, par + 2, 1) != 1) {
                falhou_ = true;
                return i;
            }
            saida[2 * i] = (float(par[0]) * (1 - f) + float(par[2]) * f) / 32768.0f;
            saida[2 * i + 1] = (float(par[1]) * (1 - f) + float(par[3]) * f) / 32768.0f;
            ++saida_;
        }
        return quadros;
    }

    // In frames; keeps amostras_ to 16384 samples however much is asked.
    static constexpr size_t Lote = 8192;
    std::shared_ptr<const DiscoArquivos> disco_;
    FaixaAudio faixa_;
    int taxa_;
    int64_t saida_ = 0;  // the next output frame
    std::vector<int16_t> amostras_;
    bool falhou_ = false;
};

}  // namespace

std::unique_ptr<DecodificadorFaixa> AbreFaixaDeAmostras(std::shared_ptr<const DiscoArquivos> disco,
                                                        FaixaAudio faixa, int taxa) {
    if (!disco || faixa.Quadros <= 0 || taxa <= 0) return nullptr;
    return std::make_unique<DecodificadorAmostras>(std::move(disco), faixa, taxa);
}

AbreFaixa AbreFaixaDisco(AbreFaixa arquivos) {
    return [arquivos = std::move(arquivos)](const std::string& caminho,
                                            int taxa) -> std::unique_ptr<DecodificadorFaixa> {
        if (auto m = MontagensDisco::Acha(caminho)) {
            const int n = NumeroFaixaAudio(m->Relativo);
            // With n at 0, or no track of that number, the loop finds nothing and the whole path
            // goes to `arquivos`.
            for (const FaixaAudio& f : n == 0 ? std::vector<FaixaAudio>{} : m->Disco->Faixas())
                if (f.Numero == n) return AbreFaixaDeAmostras(m->Disco, f, taxa);
        }
        return arquivos ? arquivos(caminho, taxa) : nullptr;
    };
}

}  // namespace tz
