#pragma once

namespace tz {

// The volume window as the main window uses it: the master volume in N steps for the volume
// keys, the balance for the karaoke, and the window itself shown modally on F10. The program
// has the Qt form on the software mixer; tests answer with a counter.
class JanelaVolume {
  public:
    virtual ~JanelaVolume() = default;
    virtual int NivelVolume(int N) = 0;
    virtual int AumentaVolume(int N) = 0;
    virtual int DiminuiVolume(int N) = 0;
    virtual void BalancoMaximo() = 0;
    virtual void BalancoMinimo() = 0;
    virtual void BalancoCentro() = 0;
    // The parents' limit: the master volume never goes above `nivel` of N steps, whichever
    // way it is moved (N: no limit). Returns the master's level afterwards.
    virtual int DefineVolumeMaximo(int nivel, int N) = 0;
    virtual void MostraModal() = 0;
};

}  // namespace tz
