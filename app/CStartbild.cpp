#include "app/CStartbild.h"

#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/IGrafikObjekt.h"

#include <utility>

CStartbild::CStartbild(CGrafik3D & grafik, std::wstring titel)
  : mGrafik(grafik),
    mTitel(std::move(titel)),
    mHintergrund(grafik.produziereGrafikObjektAusDatei(std::string("%Grafiken%startbild_hintergrund.jpg"), 0, false,
                                                       nullptr)),
    mBild(grafik.produziereGrafikObjektAusDatei(std::string("%Grafiken%startbild.png"), 0, false, nullptr))
{
}

CStartbild::~CStartbild()
{
  mGrafik.recycleGrafikObjekt(&mBild);
  mGrafik.recycleGrafikObjekt(&mHintergrund);
}

void CStartbild::zeichne()
{
  IGrafikObjekt * rueck = mGrafik.getGrafikObjektFabrik()->getBackbufferGrafikObjekt();
  const int breite = mGrafik.getAufloesungX();
  const int hoehe = mGrafik.getAufloesungY();
  rueck->clear();
  mGrafik.kopiereGrafikAufBackbuffer(mHintergrund, CRechteck(0, 0, breite, hoehe));
  const int x = (breite - mBild.getBreite()) / 2;
  const int y = (hoehe - mBild.getHoehe()) / 2 - 24;
  mGrafik.malen(*rueck, mBild, x, y, 0xFFFFFFFFu);
  const CRechteck zeile(0, y + mBild.getHoehe() + 16, breite, 40);
  mGrafik.textOut(*rueck, mTitel, zeile.getPosition(), 0xFFFFFFFFu, &zeile, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX,
                  28);
}
