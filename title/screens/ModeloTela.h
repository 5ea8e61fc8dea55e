#pragma once

#include <memory>

namespace tz {

class TInfo;
class TzSprite;

// The template of a book's sprite file (the screen's "_an00.spr"), which every sprite of the
// book borrows its frames from. The first base of a book, before its links, its arrows and the
// screen base: a missing or damaged sprite file is reported before any page appears. Whatever
// fails after it, the borrowers leave the stage before the template goes: normally the screen
// base has cleared the stage by then; when a later base failed, this does.
class tModeloTela {
  public:
    tModeloTela(const tModeloTela&) = delete;
    tModeloTela& operator=(const tModeloTela&) = delete;

    // Lends its frames to every sprite of the screen.
    std::unique_ptr<TzSprite> Quadros;

  protected:
    explicit tModeloTela(TInfo& info);
    ~tModeloTela();

  private:
    TInfo& info_;
};

}  // namespace tz
