// A rich-text file from untrusted bytes: the reader must build what it can without a crash, an
// over-read or a deep recursion, and hand on only what its builder may rely on: valid UTF-8
// without controls, pictures no larger than the input and of the kind they claim, sizes a
// page can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "title/rtf/LeitorRtf.h"

namespace {

bool Utf8Valido(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<uint8_t>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        if (n == 1 && c < 0x20) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

class Verificador : public tz::rtf::TConstrutorRtf {
  public:
    explicit Verificador(size_t tamanho) : tamanho_(tamanho) {}
    void Paragrafo(const tz::rtf::TParagrafoRtf& f) override {
        aberto_ = true;
        for (int32_t v :
             {f.RecuoEsquerdo, f.RecuoDireito, f.RecuoPrimeiraLinha, f.EspacoAntes, f.EspacoDepois})
            if (v < -31680 || v > 31680) std::abort();
    }
    void Texto(std::string_view s, const tz::rtf::TCaractereRtf& f) override {
        if (!aberto_ || s.empty() || !Utf8Valido(s) || !Utf8Valido(f.Fonte)) std::abort();
        if (f.MeiosPontos < 2 || f.MeiosPontos > 3276) std::abort();
        total_ += s.size();
        if (total_ > 3 * tamanho_) std::abort();
    }
    void QuebraLinha() override {
        if (!aberto_) std::abort();
    }
    void Tabulacao(const tz::rtf::TCaractereRtf&) override {
        if (!aberto_) std::abort();
    }
    void Figura(const tz::rtf::TFiguraRtf& f) override {
        if (!aberto_ || f.Bytes.empty() || f.Bytes.size() > tamanho_) std::abort();
        if (f.LarguraTwips < 0 || f.AlturaTwips < 0 || f.LarguraTwips > 31680 ||
            f.AlturaTwips > 31680)
            std::abort();
        if (f.Tipo == tz::rtf::TTipoFigura::Dib && tz::rtf::ArquivoBmpDeDib(f.Bytes).empty())
            std::abort();
    }

  private:
    size_t tamanho_;
    size_t total_ = 0;
    bool aberto_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    Verificador v(tamanho);
    const tz::rtf::TResultadoRtf r = tz::rtf::LeRtf(dados, tamanho, v);
    if (r.Avisos.size() > static_cast<size_t>(r.TotalAvisos)) std::abort();
    return 0;
}
