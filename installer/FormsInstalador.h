#pragma once

#include "installer/Principal.h"
#include "installer/VerificarCanais.h"
#include "installer/Wizzard.h"
#include "installer/aguarde.h"
#include "installer/mens.h"
#include "installer/procurarDiretorio.h"

class QWidget;

namespace tz {

// The installer's forms, made at start in the order the program has always made them and
// kept until it ends; the wizard finds the three small forms it opens here.
struct FormsInstalador : FormsPrincipal {
    FormsInstalador(ServicosInstalador& servicos, QWidget* dono)
        : Mens(dono),
          Wizzard(servicos, VerificarCanais, ProcurarDiretorio, Aguarde, dono),
          VerificarCanais(servicos, dono),
          ProcurarDiretorio(dono),
          Aguarde(dono) {}

    int MostraMens() override { return Mens.Executa(); }
    int MostraWizzard() override { return Wizzard.Executa(); }

    TFMens Mens;
    TFWizzard Wizzard;
    TFVerificarCanais VerificarCanais;
    TFProcurarDiretorio ProcurarDiretorio;
    TFAguarde Aguarde;
};

}  // namespace tz
