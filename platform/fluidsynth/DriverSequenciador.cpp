#include "platform/fluidsynth/DriverSequenciador.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "base/ArquivoInteiro.h"

namespace tz {

namespace {

// Note offs are not the end of the sound: the last notes keep ringing this long.
constexpr int CaudaMs = 300;

void SemMensagens(int, const char*, void*) {}

// FluidSynth writes its warnings (a preset missing without a soundfont, ...) on standard
// error; the program says what matters in one line of its own.
void CalaFluidSynth() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        for (int nivel : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(nivel, SemMensagens, nullptr);
    });
}

}  // namespace

struct DriverSequenciador::Estado {
    std::mutex trava;  // taken by the audio thread while it renders
    fluid_settings_t* ajustes = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    bool comSoundfont = false;
    int taxa = 44100;

    bool aberto = false;
    std::vector<uint8_t> arquivo;
    InfoMidi info;
    uint32_t tique = 0;  // where a play starts from
    const FonteSom* fonteAtual = nullptr;
    std::function<void()> aoTerminar;
    std::atomic<bool> tocando{false};

    ~Estado() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (ajustes) delete_fluid_settings(ajustes);
    }

    void LiberaPlayer() {
        if (player) delete_fluid_player(player);
        player = nullptr;
        if (synth) fluid_synth_all_sounds_off(synth, -1);
    }

    uint32_t TiqueAtual() const {
        if (!player || fluid_player_get_total_ticks(player) <= 0) return tique;
        return uint32_t(
            std::clamp<int>(fluid_player_get_current_tick(player), 0, int(info.TotalTiques)));
    }
};

namespace {

// The music while it plays; connected for one play and let go at its end.
class FonteMidi : public FonteSom {
  public:
    FonteMidi(std::shared_ptr<DriverSequenciador::Estado> estado, FilaAvisos& avisos)
        : e_(std::move(estado)), avisos_(avisos) {}

    size_t Preenche(float* saida, size_t quadros) override {
        std::lock_guard t(e_->trava);
        if (e_->fonteAtual != this || !e_->player) return 0;
        if (cauda_ == 0) return 0;
        fluid_synth_write_float(e_->synth, int(quadros), saida, 0, 2, saida, 1, 2);
        if (cauda_ < 0) {
            const int total = fluid_player_get_total_ticks(e_->player);
            const bool fim = fluid_player_get_status(e_->player) == FLUID_PLAYER_DONE ||
                             (total > 0 && fluid_player_get_current_tick(e_->player) >= total);
            if (fim) {
                e_->tique = e_->info.TotalTiques;
                e_->tocando.store(false);
                cauda_ = int64_t(e_->taxa) * CaudaMs / 1000;
            }
        } else {
            cauda_ = std::max<int64_t>(0, cauda_ - int64_t(quadros));
        }
        return quadros;
    }

    void AoTerminar() override {
        std::function<void()> aviso;
        {
            std::lock_guard t(e_->trava);
            if (e_->fonteAtual != this) return;
            e_->fonteAtual = nullptr;
            e_->tocando.store(false);
            aviso = std::move(e_->aoTerminar);
            e_->aoTerminar = nullptr;
        }
        if (aviso) avisos_.Posta(std::move(aviso));
    }

  private:
    std::shared_ptr<DriverSequenciador::Estado> e_;
    FilaAvisos& avisos_;
    int64_t cauda_ = -1;  // frames still to ring after the last event; -1 before the end
};

}  // namespace

const std::vector<std::string>& DriverSequenciador::SoundfontsUsuais() {
    static const std::vector<std::string> usuais{
        "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
    return usuais;
}

std::string DriverSequenciador::EscolheSoundfont(const std::string& ajuste,
                                                 const std::vector<std::string>& usuais) {
    // Checked by its header first: the loaders of other formats complain on standard error
    // about a file that is none of theirs.
    const auto serve = [](const std::string& s) {
        std::error_code erro;
        return !s.empty() && std::filesystem::is_regular_file(s, erro) &&
               fluid_is_soundfont(s.c_str());
    };
    if (serve(ajuste)) return ajuste;
    for (const auto& s : usuais)
        if (serve(s)) return s;
    return {};
}

DriverSequenciador::DriverSequenciador(Mixer& mixer, FilaAvisos& avisos,
                                       const std::string& soundfont,
                                       const std::vector<std::string>& usuais)
    : mixer_(mixer), avisos_(avisos), estado_(std::make_shared<Estado>()) {
    CalaFluidSynth();
    Estado& e = *estado_;
    e.taxa = mixer.TaxaAmostragem();
    e.ajustes = new_fluid_settings();
    fluid_settings_setnum(e.ajustes, "synth.sample-rate", e.taxa);
    // The player is timed by the samples we render, so the music follows the mixer exactly.
    fluid_settings_setstr(e.ajustes, "player.timing-source", "sample");
    fluid_settings_setnum(e.ajustes, "synth.gain", 0.6);
    fluid_settings_setint(e.ajustes, "synth.threadsafe-api", 0);  // our lock does that
    e.synth = new_fluid_synth(e.ajustes);
    const std::string escolhida = EscolheSoundfont(soundfont, usuais);
    if (!escolhida.empty() && fluid_synth_sfload(e.synth, escolhida.c_str(), 1) != FLUID_FAILED)
        e.comSoundfont = true;
    if (!e.comSoundfont) {
        std::fprintf(stderr,
                     "Tiraluz: nenhum soundfont General MIDI utilizável (ajuste \"%s\"); a música "
                     "fica em silêncio.\n",
                     soundfont.c_str());
    }
}

DriverSequenciador::~DriverSequenciador() {
    Fecha();
}

bool DriverSequenciador::TemSoundfont() const {
    return estado_->comSoundfont;
}

int DriverSequenciador::Abre(const std::string& arquivo) {
    Fecha();
    // A file that cannot be read to its end is reported as one that cannot be opened.
    auto bytes = LeArquivoInteiro(arquivo);
    if (!bytes) return erros_midia::ArquivoNaoEncontrado;
    auto info = LeMidi(*bytes);
    if (!info) return erros_midia::ArquivoInvalido;
    std::lock_guard t(estado_->trava);
    estado_->arquivo = std::move(*bytes);
    estado_->info = std::move(*info);
    estado_->tique = 0;
    estado_->aberto = true;
    return erros_midia::Nenhum;
}

void DriverSequenciador::Fecha() {
    Para();
    std::lock_guard t(estado_->trava);
    estado_->aberto = false;
    estado_->arquivo.clear();
    estado_->info = {};
    estado_->tique = 0;
}

int DriverSequenciador::Toca(std::function<void()> aoTerminar) {
    Estado& e = *estado_;
    std::shared_ptr<FonteMidi> fonte;
    {
        std::lock_guard t(e.trava);
        if (!e.aberto) return erros_midia::DispositivoInvalido;
        if (e.fonteAtual && e.tocando) {
            e.aoTerminar = std::move(aoTerminar);
            return erros_midia::Nenhum;
        }
        if (e.tique >= e.info.TotalTiques) {
            // Already at the end: the play is over as soon as it starts.
            e.fonteAtual = nullptr;
            if (aoTerminar) avisos_.Posta(std::move(aoTerminar));
            return erros_midia::Nenhum;
        }
        // A fresh player for each play, started where the last one stopped.
        e.LiberaPlayer();
        e.player = new_fluid_player(e.synth);
        if (!e.player ||
            fluid_player_add_mem(e.player, e.arquivo.data(), e.arquivo.size()) != FLUID_OK ||
            fluid_player_play(e.player) != FLUID_OK) {
            e.LiberaPlayer();
            return erros_midia::ArquivoInvalido;
        }
        if (e.tique > 0) fluid_player_seek(e.player, int(e.tique));
        fonte = std::make_shared<FonteMidi>(estado_, avisos_);
        e.fonteAtual = fonte.get();
        e.aoTerminar = std::move(aoTerminar);
        e.tocando = true;
    }
    // Never with our lock held: the mixer's lock is taken before ours on the audio thread.
    mixer_.Conecta(LinhaMixer::AltoFalantes, fonte);
    return erros_midia::Nenhum;
}

int DriverSequenciador::Para() {
    Estado& e = *estado_;
    const FonteSom* fonte = nullptr;
    {
        std::lock_guard t(e.trava);
        fonte = e.fonteAtual;
        if (e.player) e.tique = e.TiqueAtual();
        e.fonteAtual = nullptr;
        e.aoTerminar = nullptr;
        e.tocando = false;
        e.LiberaPlayer();
    }
    if (fonte) mixer_.Desconecta(fonte);
    return erros_midia::Nenhum;
}

int DriverSequenciador::Posiciona(int64_t posicao) {
    Para();
    std::lock_guard t(estado_->trava);
    if (!estado_->aberto) return erros_midia::DispositivoInvalido;
    if (posicao < 0 || posicao > estado_->info.DuracaoMs) return erros_midia::ForaDoIntervalo;
    estado_->tique = estado_->info.TiqueEm(posicao);
    return erros_midia::Nenhum;
}

int64_t DriverSequenciador::Posicao() const {
    std::lock_guard t(estado_->trava);
    return estado_->info.MsEm(estado_->tocando ? estado_->TiqueAtual() : estado_->tique);
}

int64_t DriverSequenciador::Comprimento() const {
    std::lock_guard t(estado_->trava);
    return estado_->info.DuracaoMs;
}

bool DriverSequenciador::Tocando() const {
    return estado_->tocando.load();
}

}  // namespace tz
