#pragma once

#include "foundation/CKoordinate.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/SKnotenIndizes.h"
#include "simulation/core/ALokalerSpielerKlient.h"

#include <memory>
#include <string>
#include <vector>

class CBaustelle;
class IGrafikObjekt;

// Marks the player's construction sites that a builder of his cannot reach: a red picture with a
// red rim over every field of such a site, laid over the terrain mesh and lifted toward the camera,
// so that it reads over the site's own picture and whatever stands on it. Which sites those are is
// the builders' word (he finds no way to his site); the drawer asks them every frame, so a mark goes
// with the frame after the builder finds his way again, after the site is torn down or finished, and
// after the builder is dismissed. Only the local player's sites: another player's builders' trouble is
// not shown to him. The list over the fields is rebuilt only when the marked sites change.
class PAVRIN_API CBaustellenOhneWegZeichner : public AGrafikKnotenZeichnerArrayFelder, public ALokalerSpielerKlient
{
public:
  CBaustellenOhneWegZeichner();
  CBaustellenOhneWegZeichner(const CBaustellenOhneWegZeichner &) = delete;
  CBaustellenOhneWegZeichner & operator=(const CBaustellenOhneWegZeichner &) = delete;
  ~CBaustellenOhneWegZeichner() override;

  void leereGesamtListen() override {}
  void initialisiereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  // A new mesh (a loaded game) names the fields by other vertices.
  void berechneNeu() override { mVeraltet = true; }
  void malen() override;

  // The sites marked now, as the local player's builders say, in the order of the site list.
  static std::vector<const CBaustelle *> findeBaustellenOhneWeg();
  // The sites the last frame marked, by their identity text, and their fields' indices.
  const std::vector<std::string> & getMarkierteBaustellen() const { return mMarkiert; }
  const SKnotenIndizes & getIndizes() const { return *mpIndizes; }

  // Scene units toward the camera: in front of the site's picture, as the selection markers stand.
  static constexpr float mcZurKamera = 500.0f;

private:
  void berechneIndizes(const std::vector<const CBaustelle *> & baustellen);

  IGrafikObjekt * mpBild = nullptr; // the graphics engine's, handed back at the end
  std::unique_ptr<SKnotenIndizes> mpIndizes;
  std::vector<std::string> mMarkiert;
  bool mVeraltet = true;
};
