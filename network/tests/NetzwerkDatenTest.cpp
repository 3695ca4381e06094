#include "foundation/tests/CLogMitschnitt.h"
#include "network/CApplicationDescription.h"
#include "network/CDPAddress.h"
#include "network/CDPBuffer.h"
#include "network/CEnumHost.h"
#include "network/CEnumHostListe.h"
#include "network/CPlayerInfo.h"
#include "network/CPlayerInfoMap.h"
#include "network/CServerBeschreibung.h"
#include "network/CSLNetzwerk.h"
#include "network/tests/NetzTestHilfen.h"
#include "platform/dplay/IDirectPlay8Address.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <string>
#include <vector>

namespace
{
DPN_APPLICATION_DESC datenTestBeschreibung(std::string & reserviert)
{
  DPN_APPLICATION_DESC beschreibung;
  beschreibung.dwSize = sizeof(beschreibung);
  beschreibung.dwMaxPlayers = 4;
  beschreibung.dwCurrentPlayers = 2;
  beschreibung.pvApplicationReservedData = reserviert.empty() ? nullptr : reserviert.data();
  beschreibung.dwApplicationReservedDataSize = static_cast<DWORD>(reserviert.size());
  return beschreibung;
}

IDirectPlay8Address * datenTestAdresse(const std::string & host)
{
  IDirectPlay8Address * adresse = erzeugeDirectPlay8Address();
  adresse->BuildFromURLA(("x-directplay:/provider=%7BEBFE7BA0-628D-11D2-AE0F-006097B01411%7D;hostname=" + host
                          + ";port=10270")
                           .c_str());
  return adresse;
}

TEST(NetzwerkDatenTest, ReservierteDatenDerServerBeschreibung)
{
  const std::string szenario = "Sonnenstrand";
  const CServerBeschreibung beschreibung(CSLNetzwerk::mcServerName, szenario);
  std::string text = beschreibung.alsString();
  EXPECT_EQ(text.size(), 16 + szenario.size());
  EXPECT_EQ(text, "\"gameserver\" \"Sonnenstrand\" ");
  const CServerBeschreibung gelesen(datenTestBeschreibung(text));
  EXPECT_EQ(gelesen.getServername().getText(), "gameserver");
  EXPECT_EQ(gelesen.getSzenarioName().getText(), szenario);

  // A session goes by its host's name, of any length and without double quotes; "gameserver" is
  // left for a host without a name (and still read from older hosts, above).
  const std::pair<std::string, std::string> namen[] = {
    {"Hanna", "Hanna"}, {"Ha\"nna", "Hanna"}, {"Otto (2)", "Otto (2)"}, {"", "gameserver"}, {"\"\"", "gameserver"},
    {std::string(200, 'x'), std::string(200, 'x')}};
  for (const auto & [host, server] : namen)
  {
    EXPECT_EQ(CSLNetzwerk::serverNameVon(host), server) << host;
    std::string daten = CServerBeschreibung(CSLNetzwerk::serverNameVon(host), szenario).alsString();
    EXPECT_EQ(daten.size(), 6 + server.size() + szenario.size()) << host;
    const CServerBeschreibung zurueck(datenTestBeschreibung(daten));
    EXPECT_EQ(zurueck.getServername().getText(), server);
    EXPECT_EQ(zurueck.getSzenarioName().getText(), szenario);
  }

  // A quote cannot cut a name short: the text keeps an apostrophe in its place.
  std::string mitZeichen = CServerBeschreibung("gameserver", "Der \"Strand\"").alsString();
  EXPECT_EQ(CServerBeschreibung(datenTestBeschreibung(mitZeichen)).getSzenarioName().getText(), "Der 'Strand'");

  // Cut short, missing, oversized: empty or partial texts, no crash.
  std::string kurz = "\"gameserver\" \"Stra";
  EXPECT_EQ(CServerBeschreibung(datenTestBeschreibung(kurz)).getSzenarioName().getText(), "Stra");
  std::string leer;
  EXPECT_EQ(CServerBeschreibung(datenTestBeschreibung(leer)).getServername().getText(), "");
  std::string riesig(CServerBeschreibung::mcMaxReserviert + 1, '"');
  CLogMitschnitt log;
  EXPECT_EQ(CServerBeschreibung(datenTestBeschreibung(riesig)).getServername().getText(), "");
}

TEST(NetzwerkDatenTest, AnwendungsBeschreibungBehaeltEigeneDaten)
{
  CApplicationDescription beschreibung(CSLNetzwerk::mSolvarienGUID, CSLNetzwerk::mSLSessionName, CSLNetzwerk::mSLMaxPlayers);
  EXPECT_EQ(beschreibung.getBeschreibung().dwSize, sizeof(DPN_APPLICATION_DESC));
  EXPECT_EQ(std::wstring(beschreibung.getBeschreibung().pwszSessionName), L"Solvarien Session");
  EXPECT_EQ(beschreibung.getBeschreibung().dwMaxPlayers, 6u);
  EXPECT_EQ(beschreibung.getBeschreibung().dwFlags, 0u);
  beschreibung.setApplicationReservedData("abc");
  std::string fremd = "\"x\" \"y\" ";
  auto kopie = std::make_unique<CApplicationDescription>(datenTestBeschreibung(fremd));
  fremd.assign(fremd.size(), '#');
  EXPECT_EQ(kopie->getApplicationReservedDataAlsString(), "\"x\" \"y\" ");
  EXPECT_EQ(beschreibung.getApplicationReservedDataAlsString(), "abc");
}

TEST(NetzwerkDatenTest, AdressenUndPuffer)
{
  CDPAddress adresse;
  adresse.setPort(10270);
  EXPECT_NE(adresse.getURL().find(";port=10270"), std::string::npos) << adresse.getURL();
  EXPECT_EQ(adresse.getURL().rfind("x-directplay:/provider=%7BEBFE7BA0", 0), 0u);

  IDirectPlay8Address * roh = datenTestAdresse("192.168.0.9");
  const CDPAddress a(*roh);
  const CDPAddress b(*roh);
  const CDPAddress kopie(a);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(kopie == a);
  EXPECT_FALSE(a == CDPAddress("192.168.0.10", 10270));
  // The wrappers hold their own references; the first one is the test's.
  EXPECT_EQ(roh->AddRef(), 5u);
  roh->Release();
  roh->Release();

  // Joining adds the game port again; the port an address had stays the one used.
  CDPAddress gefunden("127.0.0.1", 4711);
  gefunden.setPort(CSLNetzwerk::mSLPort);
  EXPECT_EQ(gefunden.getInterface()->getSchluessel("port"), "4711");

  DPN_BUFFER_DESC nichts;
  const CDPBuffer leer(&nichts);
  EXPECT_EQ(leer.size(), 0u);
  unsigned char bytes[] = {'a', 0, 'b'};
  DPN_BUFFER_DESC drei{3, bytes};
  CDPBuffer puffer(&drei);
  EXPECT_EQ(puffer.size(), 3u);
  EXPECT_TRUE(CDPBuffer(puffer) == puffer);
  EXPECT_FALSE(puffer == leer);
  const DPN_BUFFER_DESC zurueck = puffer.getBufferDesc();
  EXPECT_EQ(std::string(reinterpret_cast<char *>(zurueck.pBufferData), zurueck.dwBufferSize), std::string("a\0b", 3));
}

TEST(NetzwerkDatenTest, SpielerInformation)
{
  const CPlayerInfo leer("");
  ASSERT_NE(leer.getPlayerInfo()->pwszName, nullptr);
  EXPECT_TRUE(leer.istNameGueltig());
  EXPECT_TRUE(leer.istSelberGesetzerName());
  EXPECT_EQ(leer.getName(), "");
  EXPECT_EQ(CPlayerInfo().getName(), "");
  EXPECT_EQ(CPlayerInfo("J\xFCrgen").getName(), "J\xFCrgen");

  auto * dp = new CNetzTestDirectPlay();
  CSLNetzwerk::starten(*dp);
  dp->mPeers[7] = {L"Zh\u4E2Dng", DPNPLAYER_HOST};
  dp->mPeers[8] = {std::wstring(300, L'x'), 0};
  const CPlayerInfo fremd(7u);
  EXPECT_EQ(fremd.getName(), "Zh?ng");
  EXPECT_TRUE(fremd.istHostSpieler());
  EXPECT_FALSE(fremd.istLokalerSpieler());
  EXPECT_FALSE(fremd.istSelberGesetzerName());
  EXPECT_EQ(CPlayerInfo(8u).getName().size(), 259u);
  const CPlayerInfo unbekannt(99u);
  EXPECT_EQ(unbekannt.getName(), "");
  EXPECT_FALSE(unbekannt.istNameGueltig());
  EXPECT_EQ(unbekannt.getPlayerInfo()->dwPlayerFlags, 0u);
  CSLNetzwerk::beenden();

  CPlayerInfoMap karte;
  CPlayerInfo eins("eins");
  CPlayerInfo zwei("zwei");
  karte.fuegeHinzu(5, &eins);
  karte.fuegeHinzu(5, &zwei);
  EXPECT_EQ(karte.getPlayerInfo(5), &eins);
  karte.entferne(6);
  EXPECT_EQ(karte.getAnzahl(), 1);
  EXPECT_EQ(karte.getPlayerInfo(6), nullptr);
}

// Found sessions: one entry per address, ordered by address text; the change event fires for
// each new entry and for each clearing; entries give their address references back.
TEST(NetzwerkDatenTest, GefundeneSitzungen)
{
  IDirectPlay8Address * neun = datenTestAdresse("192.168.0.9");
  IDirectPlay8Address * zehn = datenTestAdresse("192.168.0.10");
  std::string reserviert = CServerBeschreibung("gameserver", "Safari").alsString();
  const DPN_APPLICATION_DESC beschreibung = datenTestBeschreibung(reserviert);
  DPNMSG_ENUM_HOSTS_RESPONSE antwort;
  antwort.dwSize = sizeof(antwort);
  antwort.pApplicationDescription = &beschreibung;
  antwort.dwRoundTripLatencyMS = 12;

  int geaendert = 0;
  CNetzTestVerbindung<const CEnumHostListe &> verbindung([&geaendert](const CEnumHostListe &) { ++geaendert; });
  {
    CEnumHostListe liste;
    liste.AnmeldenAnVeraenderung(&verbindung);
    liste.entferneAlle();
    EXPECT_EQ(geaendert, 1);
    antwort.pAddressSender = neun;
    liste.fuegeZu(CEnumHost(antwort));
    liste.fuegeZu(CEnumHost(antwort));
    antwort.pAddressSender = zehn;
    const CEnumHost zweiter(antwort);
    reserviert.assign(reserviert.size(), '#');
    liste.fuegeZu(zweiter);
    EXPECT_EQ(geaendert, 3);
    ASSERT_EQ(liste.getGroesseDerListe(), 2u);
    std::vector<std::string> urls;
    for (const auto & eintrag : liste)
      urls.push_back(eintrag->getUrl());
    EXPECT_NE(urls[0].find("192.168.0.10"), std::string::npos);
    EXPECT_NE(urls[1].find("192.168.0.9"), std::string::npos);
    const CEnumHost & erster = **liste.begin();
    EXPECT_EQ(erster.getServername(), "gameserver");
    EXPECT_EQ(erster.getSzenarioName(), "Safari");
    EXPECT_EQ(erster.getAnzahlSpieler(), 2u);
    EXPECT_EQ(erster.getMaxAnzahlSpieler(), 4u);
    EXPECT_EQ(erster.getPing(), 12u);
    EXPECT_TRUE(erster.getDPAdresse() == CDPAddress(*zehn));
    EXPECT_TRUE(liste.existiert(zweiter));

    // An answer without reserved data gives empty names.
    DPN_APPLICATION_DESC ohne = beschreibung;
    ohne.pvApplicationReservedData = nullptr;
    ohne.dwApplicationReservedDataSize = 0;
    antwort.pApplicationDescription = &ohne;
    EXPECT_EQ(CEnumHost(antwort).getSzenarioName(), "");
    for (int i = 0; i < 20; ++i)
    {
      liste.entferneAlle();
      liste.fuegeZu(zweiter);
    }
    liste.AbmeldenVonVeraenderung(&verbindung);
  }
  // Only the test's own references are left.
  EXPECT_EQ(neun->Release(), 0u);
  EXPECT_EQ(zehn->Release(), 0u);
}

// A game of this machine answers from the loopback and from its network address: listed once. Another
// port is another game; another machine with the same port is another game too.
TEST(NetzwerkDatenTest, SpielDiesesRechnersNurEinmal)
{
  std::string reserviert = CServerBeschreibung("gameserver", "Strand").alsString();
  const DPN_APPLICATION_DESC beschreibung = datenTestBeschreibung(reserviert);
  std::vector<std::string> eigene = {"127.0.0.1", "127.0.1.1"};
  ifaddrs * schnittstellen = nullptr;
  if (getifaddrs(&schnittstellen) == 0)
  {
    for (const ifaddrs * a = schnittstellen; a != nullptr; a = a->ifa_next)
      if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_INET)
      {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(a->ifa_addr)->sin_addr, text, sizeof(text));
        eigene.push_back(text);
      }
    freeifaddrs(schnittstellen);
  }
  struct SFall
  {
    std::vector<std::string> absender;
    std::size_t eintraege;
  };
  const SFall faelle[] = {
    {eigene, 1},
    {{"127.0.0.1;port=10270", "127.0.0.1;port=10271"}, 2},
    {{"127.0.0.1", "192.0.2.7", "192.0.2.8"}, 3},
  };
  for (const SFall & fall : faelle)
  {
    CEnumHostListe liste;
    for (const std::string & host : fall.absender)
    {
      IDirectPlay8Address * adresse = erzeugeDirectPlay8Address();
      const std::string port = host.find(";port=") == std::string::npos ? ";port=10270" : "";
      adresse->BuildFromURLA(("x-directplay:/provider=%7BEBFE7BA0-628D-11D2-AE0F-006097B01411%7D;hostname=" + host + port)
                               .c_str());
      DPNMSG_ENUM_HOSTS_RESPONSE antwort;
      antwort.dwSize = sizeof(antwort);
      antwort.pApplicationDescription = &beschreibung;
      antwort.pAddressSender = adresse;
      liste.fuegeZu(CEnumHost(antwort));
      adresse->Release();
    }
    EXPECT_EQ(liste.getGroesseDerListe(), fall.eintraege) << fall.absender.front() << " .. " << fall.absender.back();
  }
}
// A search's answers count while it runs, and no longer: one still queued when the player refreshed
// the list, left it, or left the network names a host that may be gone, and a later list must not
// show it (a new session object hands out the same search handles again).
TEST(NetzwerkDatenTest, AntwortenZaehlenNurFuerDieLaufendeSuche)
{
  std::string reserviert = CServerBeschreibung("Hanna", "Strand").alsString();
  const DPN_APPLICATION_DESC beschreibung = datenTestBeschreibung(reserviert);
  IDirectPlay8Address * hanna = datenTestAdresse("192.0.2.7");
  IDirectPlay8Address * otto = datenTestAdresse("192.0.2.8");
  auto antworte = [&beschreibung](IDirectPlay8Address * von, void * kontext) {
    DPNMSG_ENUM_HOSTS_RESPONSE antwort;
    antwort.dwSize = sizeof(antwort);
    antwort.pApplicationDescription = &beschreibung;
    antwort.pAddressSender = von;
    antwort.pvUserContext = kontext;
    meldeNetz(DPN_MSGID_ENUM_HOSTS_RESPONSE, &antwort);
  };
  auto gefunden = [] {
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    return CSLNetzwerk::getEnumHostListe().getGroesseDerListe();
  };
  CSLNetzwerk::beenden();
  auto * dp = new CNetzTestDirectPlay();
  CSLNetzwerk::starten(*dp);

  CSLNetzwerk::enumHosts();
  void * erste = dp->mSuchKontext;
  antworte(hanna, erste);
  EXPECT_EQ(gefunden(), 1u);
  // Refreshed in the pass the answer came in.
  antworte(hanna, erste);
  CSLNetzwerk::enumHosts();
  EXPECT_NE(dp->mSuchKontext, erste);
  EXPECT_EQ(gefunden(), 0u);
  antworte(hanna, dp->mSuchKontext);
  EXPECT_EQ(gefunden(), 1u);
  // The list left: its search is cancelled.
  antworte(otto, dp->mSuchKontext);
  CSLNetzwerk::cancelEnumHosts();
  EXPECT_EQ(gefunden(), 1u);
  antworte(otto, nullptr);
  EXPECT_EQ(gefunden(), 1u);

  // The network ends with an answer queued; the next session object's search starts.
  CSLNetzwerk::enumHosts();
  antworte(otto, dp->mSuchKontext);
  CSLNetzwerk::beenden();
  dp = new CNetzTestDirectPlay();
  CSLNetzwerk::starten(*dp);
  CSLNetzwerk::enumHosts();
  EXPECT_EQ(gefunden(), 0u);
  CSLNetzwerk::beenden();
  EXPECT_EQ(hanna->Release(), 0u);
  EXPECT_EQ(otto->Release(), 0u);
}
} // namespace

namespace
{
// The lobby's word that no seat is open holds for its own session only: neither a later session on
// the same object nor a later object in the same process refuses anybody for it.
TEST(NetzwerkDatenTest, OhneFreienSitzGiltNurFuerDieEigeneSitzung)
{
  CSLNetzwerk::beenden();
  CSLNetzwerk::setOhneFreienSitz(true);
  EXPECT_FALSE(CSLNetzwerk::istOhneFreienSitz()) << "kept without a network";
  CSLNetzwerk::starten(*new CNetzTestDirectPlay());
  EXPECT_FALSE(CSLNetzwerk::istOhneFreienSitz());
  CSLNetzwerk::setOhneFreienSitz(true);
  EXPECT_TRUE(CSLNetzwerk::istOhneFreienSitz());
  CSLNetzwerk::close();
  EXPECT_FALSE(CSLNetzwerk::istOhneFreienSitz());
  for (bool ersetzt : {false, true})
  {
    CSLNetzwerk::setOhneFreienSitz(true);
    if (ersetzt)
      CSLNetzwerk::starten(*new CNetzTestDirectPlay());
    else
    {
      CSLNetzwerk::beenden();
      CSLNetzwerk::starten(*new CNetzTestDirectPlay());
    }
    EXPECT_FALSE(CSLNetzwerk::istOhneFreienSitz()) << ersetzt;
  }
  CSLNetzwerk::beenden();
}
} // namespace
