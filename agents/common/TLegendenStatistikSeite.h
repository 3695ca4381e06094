#pragma once

#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

#include <array>
#include <string>

// Where the four legend lines of such a page stand (layout keys of picture and text, comfort classes
// 3, 4, 5 and all) and what their texts show until the page first writes them.
struct SAgentenLegendenPlatz
{
  std::array<std::string, 4> bild;
  std::array<std::string, 4> text;
  const wchar_t * platzhalter;

  // The shared keys "AgentenUnterMenueLegende1Bild" .. "AgentenUnterMenueLegende4Text".
  static SAgentenLegendenPlatz agentenUnterMenue()
  {
    SAgentenLegendenPlatz platz{{}, {}, L"XXXX"};
    for (std::size_t i = 0; i < 4; ++i)
    {
      platz.bild[i] = "AgentenUnterMenueLegende" + std::to_string(i + 1) + "Bild";
      platz.text[i] = "AgentenUnterMenueLegende" + std::to_string(i + 1) + "Text";
    }
    return platz;
  }
};

// An office page with a heading, four legend lines (comfort classes 3, 4, 5 and all of them, each
// a picture and a text) and a weekly chart of kind TView. What the legends and the chart say is the
// derived page's; this part only builds and takes down the pieces. The page owns the legend
// pictures; the texts, the pictures' frames and the framed chart are its children.
template <class TView>
class TLegendenStatistikSeite : public AAgentenUnterMenue
{
public:
  // 0 to 2 comfort class 3 to 5, 3 all classes.
  CTextFeld * getLegendenText(int i) const { return mpLegendenTexte[i]; }
  TView * getStatistikView() const { return mpStatistikView; }

protected:
  // ueberschrift: the dictionary key of the heading.
  TLegendenStatistikSeite(const CViewRechteck & rechteck, const char * ueberschrift)
    : TLegendenStatistikSeite(rechteck, ueberschrift, SAgentenLegendenPlatz::agentenUnterMenue())
  {
  }

  TLegendenStatistikSeite(const CViewRechteck & rechteck, const char * ueberschrift, const SAgentenLegendenPlatz & platz)
    : AAgentenUnterMenue(rechteck)
  {
    erstelleTextAnzeigeObjekt(&mpUeberschrift, "AgentenUnterMenueUeberschrift", CUText(ueberschrift).getText(), 0,
                              0xFFFFFFFFu, 1);
    for (int i = 0; i < 4; ++i)
      erstelleTextAnzeigeObjekt(&mpLegendenTexte[i], platz.text[i], platz.platzhalter, 0, 0xFFFFFFFFu, 1);
    mpUeberschrift->setTextFormat(0x21);
    for (CTextFeld * text : mpLegendenTexte)
      text->setTextFormat(0x21);
    const char * bilder[4] = {"ikon_komfort3", "ikon_komfort4", "ikon_komfort5", "ikon_gesamt"};
    for (int i = 0; i < 4; ++i)
    {
      erstelleGrafikObjekt(&mpLegendenBilder[i], std::string("%Ingamemenue%allgemein/") + bilder[i] + ".png");
      erstelleGrafikAnzeigeObjekt(&mpLegendenAnzeigen[i], platz.bild[i], mpLegendenBilder[i], nullptr);
    }
    mpStatistikView = new TView(CViewRechteck("AgentenUnterMenueStatistik", getGroesse()));
    mpStatistikAnzeige =
      getPavrinManager().getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%allgemein/statistik.png", mpStatistikView);
    fuegeZu(mpStatistikAnzeige);
  }

  ~TLegendenStatistikSeite() override
  {
    entferne(mpStatistikAnzeige);
    mpStatistikAnzeige = nullptr;
    mpStatistikView = nullptr;
    for (CHintergrundGrafikDekorierer *& anzeige : mpLegendenAnzeigen)
    {
      anzeige->setHintergrundGrafik(nullptr);
      entferne(anzeige);
      anzeige = nullptr;
    }
    IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
    for (IGrafikObjekt *& bild : mpLegendenBilder)
    {
      if (bild != nullptr && grafik != nullptr)
        grafik->recycleGrafikObjekt(bild);
      bild = nullptr;
    }
  }

  CTextFeld * mpLegendenTexte[4] = {};
  TView * mpStatistikView = nullptr; // inside mpStatistikAnzeige

private:
  CTextFeld * mpUeberschrift = nullptr;
  CHintergrundGrafikDekorierer * mpLegendenAnzeigen[4] = {}; // children of the page
  IGrafikObjekt * mpLegendenBilder[4] = {};                  // owned
  CHintergrundGrafikDekorierer * mpStatistikAnzeige = nullptr; // a child of the page, holds the chart
};
