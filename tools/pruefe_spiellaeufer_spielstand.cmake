# A save damaged in one place starts no game: the runner writes a save of the beach with guests (the
# resort of ferienort.txt after a week and a half, whose hotels hold the first arrivals and whose
# airport an aircraft serves), and damages copies of it one way each: the map's size taken to (0,0),
# the "{" that opens the guest list removed, a path edge or node record doubled, an edge given the
# identity of another, the two lines of a waiting loop swapped, a line of an edge record removed, an
# aircraft's rail and a footpath's rail given rail types that do not exist, a rail put at row
# -2147483648, references naming objects that do not exist, an edge named among its own cross
# edges, an edge's opening bracket removed, an edge record broken off half-read, a rail under two
# edges of a building's staff access, the local player standing twice, a line of the movement queue
# standing twice and a mobile queued twice. Each copy given with
# --spielstand ends the runner with exit code 2 and the message that names the file, the block and
# the line, without a crash while the half-read game is taken down. The undamaged save still plays.
# Called by CTest with PROGRAMM, DATEN, BEFEHLE (the resort's command file) and ORDNER.
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
execute_process(
  COMMAND ${PROGRAMM} --daten ${DATEN} --szenario %Szenarien%freiesspiel_strand.dat --saat 5 --startgeld 100000
          --bauarbeiter 2 --befehle ${BEFEHLE} --schritte 12000 --invarianten --speichern ${ORDNER}/gut.sav
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0 OR NOT EXISTS ${ORDNER}/gut.sav)
  message(FATAL_ERROR "no save written (${rueckgabe}):\n${ausgabe}\n${fehler}")
endif()
# The save holds bytes CMake strings cannot (NUL): sed makes the damaged copies.
find_program(SED sed REQUIRED)
# Damaged without the seal, as a save of an earlier build would be: the readers' own checks are
# what this test holds to account (a sealed copy is refused as damaged before they read a line).
execute_process(COMMAND ${SED} -i -E "/^Siegel: [0-9a-f]{16}$/d" ${ORDNER}/gut.sav RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0)
  message(FATAL_ERROR "the seal could not be taken off the save (${rueckgabe})")
endif()
# The game's map follows the path system; the header before it names a map of its own.
set(mapgroesse_ausdruck "/^WegeSystem \\[/,$ s/^\\([0-9]+,[0-9]+\\)Groundmap:/(0,0)Groundmap:/")
# The first list after the guest factory's prototypes that opens with its count holds the guests.
set(urlauberliste_ausdruck "/^UrlauberFabrik $/,/^\\{ [0-9]+$/ s/^\\{ ([0-9]+)$/ \\1/")
# The path system's records: an edge is two lines from "v#<id> (", a node two from "k#<id> (". Each
# expression changes the first record it matches (GNU sed's 0,/.../ range).
set(kante "^v#[0-9]+ \\(")
set(knoten "^k#[0-9]+ \\(")
set(kante_doppelt_ausdruck "0,/${kante}/{/${kante}/{N\np}}")
set(knoten_doppelt_ausdruck "0,/${knoten}/{/${knoten}/{N\np}}")
set(kante_kennung_ausdruck "s/^v#2 \\(/v#1 (/")
set(schleife "^v#[0-9]+ \\(k#([0-9]+)  -> k#\\1  ")
set(warteschleife_vertauscht_ausdruck "0,/${schleife}/{/${schleife}/{N\ns/^([^\\n]*)\\n(.*)$/\\2\\n\\1/}}")
set(kante_zeile_fehlt_ausdruck "0,/${kante}/{/${kante}/{n\nd}}")
set(flugschiene_ausdruck "0,/^Schiene\\( .*  Fliegen/s/  Fliegen/  Fl%egen/")
set(wegschiene_ausdruck "0,/^Schiene\\( .*  Weg_/{/^Schiene\\( /s/  Weg_/  Wek_/}")
set(schienenfeld_ausdruck "0,/^Schiene\\( /s/^Schiene\\( (#[0-9]+) \\(([0-9]+),[0-9]+\\)/Schiene( \\1 (\\2,-2147483648)/")
# Numbers and names outside what they can be: a player's income below 0, a statistic's mean of
# 1e20 and its samples of the week below 0 (the first table of the first player), a sluice and a
# building put outside every map, a building access naming a rail type that does not exist.
set(geld_negativ_ausdruck "0,/^LokalerSpieler \\(\\$[0-9]+/s/^LokalerSpieler \\(\\$[0-9]+/LokalerSpieler ($-5/")
set(mittelwert_ausdruck "0,/\\[ \\[ /s/\\[ \\[ [^ ]+ /[ [ 1e20 /")
set(takte_ausdruck "0,/ [0-9]+(:[0-9]+)? [0-9]+ [0-9]+ \\[ \\[ /s/ [0-9]+((:[0-9]+)? [0-9]+ [0-9]+ \\[ \\[ )/ -1\\1/")
set(schleusenfeld_ausdruck "0,/^\\([0-9]+,[0-9]+\\)( [JN]){5}/s/^\\(([0-9]+),[0-9]+\\)/(\\1,-2147483648)/")
set(gebaeudefeld_ausdruck "0,/^#[0-9]+ \\( \"[A-Za-z]+\" +#[0-9]+ +[0-9]+ \\(/s/^(#[0-9]+ \\( \"[A-Za-z]+\" +#[0-9]+ +[0-9]+ )\\(([0-9]+),[0-9]+\\)/\\1(\\2,99999)/")
set(zugang_ausdruck "0,/GebaeudeZugang/s/GebaeudeZugang/GebaeudeZulang/")
# The first player's tower radius below 0; a guest's access kind that no path graph has.
set(radius_ausdruck "0,/^LokalerSpieler /s/^(LokalerSpieler \\(\\$[0-9]+ \\$[0-9]+ +\"[^\"]*\" #[0-9]+ )[0-9]+ /\\1-5 /")
set(zugangsart_ausdruck "0,/ UrlauberZugang [A-Za-z]+ #/s/ UrlauberZugang ([A-Za-z]+ #)/ UrlauberZxgang \\1/")
# References to objects the save does not hold: a building's owner; the first guest's hotel, state
# and edge; the first builder's stay node and work loop (both path references bind only once the
# graphs after them are read).
set(besitzer_ausdruck "0,/^#[0-9]+ \\( \"[A-Za-z]+\" +#[1-9][0-9]* /s/^(#[0-9]+ \\( \"[A-Za-z]+\" +)#[1-9][0-9]* /\\1#99999 /")
set(gast " UrlauberFabrik .*")
set(urlauberhotel_ausdruck
    "0,/${gast} #[1-9][0-9]*  #[0-9]+  #[0-9]+   #[0-9]+  [0-9]+ /s/ #[1-9][0-9]*(  #[0-9]+  #[0-9]+   #[0-9]+  [0-9]+ )/ #99999\\1/")
set(urlauberzustand_ausdruck "0,/${gast} [JN] [JN] [01] #[1-9][0-9]*  \\{ /s/ ([JN] [JN] [01]) #[1-9][0-9]*  \\{ / \\1 #99999  { /")
set(mobil "^(#[0-9]+ [A-Za-z]+ [JN] [JN]")
set(mobilkante_ausdruck "0,/${mobil}) #[1-9][0-9]*  #[0-9]+  UrlauberFabrik /s/${mobil}) #[1-9][0-9]* /\\1 #99999 /")
set(aufenthaltsort_ausdruck
    "0,/${mobil} #[0-9]+ ) #[1-9][0-9]*  BauarbeiterFabrik /s/${mobil} #[0-9]+ ) #[1-9][0-9]*(  BauarbeiterFabrik )/\\1 #99999\\2/")
set(arbeitskante_ausdruck
    "0,/\"[^\"]*\" [A-Za-z]+  #[0-9]+  [JN] [JN] [JN] #[1-9][0-9]* /s/(\"[^\"]*\" [A-Za-z]+  #[0-9]+  [JN] [JN] [JN]) #[1-9][0-9]* /\\1 #99999 /")
# An edge that names itself among its cross edges, once as written and once as the first line of its
# record standing twice makes it (the copy read as the cross-edge list): taken down with the node
# of a building, such an edge edited the list it walked. The edge leaves the first building node.
file(STRINGS ${ORDNER}/gut.sav gebaeudeknoten REGEX "^k#[0-9]+ \\([^)]*\\) +#[1-9][0-9]* ")
list(GET gebaeudeknoten 0 gebaeudeknoten)
string(REGEX REPLACE "^k#([0-9]+) .*" "\\1" gebaeudeknoten "${gebaeudeknoten}")
set(gebaeudekante "^v#([0-9]+) \\(k#${gebaeudeknoten}  -> ")
set(querkante_selbst_ausdruck
    "0,/${gebaeudekante}/{/${gebaeudekante}/{N\ns/^v#([0-9]+) (.*)\\n \\{  \\}/v#\\1 \\2\\n { #\\1 }/}}")
set(kantenkopf_doppelt_ausdruck "0,/${gebaeudekante}/{/${gebaeudekante}/p}")
# The "(" before an edge's source lost: read one character late, "k#194" named node #94, which may
# belong to another graph, and the edge was wired to it before the graph refused it.
# An edge whose record breaks off half-read: the node a mobile's waiting loop returns to lies beyond
# #4294967295, a connection edge's end is "nan". Joined to its first node and named by the mobile
# on it, the half-read edge was taken for a whole one while the refused game was taken down.
set(warteschleife_mobil "^v#([0-9]+) \\(k#([0-9]+)  -> k#\\2  #\\1  \\{#[0-9]")
set(wartekante_halb_ausdruck
    "0,/${warteschleife_mobil}/{/${warteschleife_mobil}/s/^(v#[0-9]+ \\(k#[0-9]+  -> k#)[0-9]+/\\14294967296/}")
set(verbindung_halb_ausdruck
    "/^LfzQuellen/,/^MobilQueue/{/^v#/{x;/./!{x;s/^(v#[0-9]+ \\(k#[0-9]+  -> k#)[0-9]+/\\1nan/;h;b};x}}")
set(kantenklammer_ausdruck "0,/${gebaeudekante}/s/^(v#[0-9]+) \\(k#/\\1 k#/")
# The first building node's identity given to another graph's first node, and to the start of
# another graph's first edge: the building's access took the node of the other graph for its own, or
# its node carried that graph's edge, and removing the node when the refused game went freed what the
# other graph still listed.
set(knoten_fremder_graph_ausdruck "/^FusswegeUrlauber/{n\nn\nn\ns/^k#[0-9]+ \\(/k#${gebaeudeknoten} (/}")
set(kante_fremder_knoten_ausdruck
    "/^FusswegeAngestellte/,/^Luftwege/{/^v#[0-9]+ \\(k#[0-9]+  ->/{x\n/./!{x\ns/^(v#[0-9]+ \\(k#)[0-9]+/\\1${gebaeudeknoten}/\nh\nb\n}\nx\n}}")
# The path system's first rail doubled, and opening with another word: an edge finds one rail by
# its identity, and the other stood on the map unused.
set(erste_wegschiene "/^WegeSystem \\[/,/^Map:/{/^Schiene\\( /{x\n/./!{x\n")
set(schiene_doppelt_ausdruck "${erste_wegschiene}p\nh\nb\n}\nx\n}}")
set(schiene_wort_ausdruck "${erste_wegschiene}s/^Schiene\\(/Schiefe(/\nh\nb\n}\nx\n}}")
# A rail carrying two edges in a building's staff-access graph: the exit edge of the staff graph's
# first building node takes the rail of the access edge before it. Removing that node with the
# refused game recycled the rail through the one edge and then read it through the other.
file(STRINGS ${ORDNER}/gut.sav angestelltenknoten REGEX "^(FusswegeAngestellte$|k#[0-9]+ \\([^)]*\\) +#[1-9][0-9]* )")
list(FIND angestelltenknoten "FusswegeAngestellte" angestelltengraph)
math(EXPR angestelltengraph "${angestelltengraph} + 1")
list(GET angestelltenknoten ${angestelltengraph} angestelltenknoten)
string(REGEX REPLACE "^k#([0-9]+) .*" "\\1" angestelltenknoten "${angestelltenknoten}")
set(zugang_aus "^v#[0-9]+ \\(k#${angestelltenknoten}  -> ")
set(schiene_zwei_kanten_ausdruck
    "0,/${zugang_aus}/{/^v#[0-9]+ \\(k#[0-9]+  -> k#${angestelltenknoten}  /h\n/${zugang_aus}/{G\ns/^(v#[0-9]+ \\(k#[0-9]+  -> k#[0-9]+  )#[0-9]+([^\\n]*)\\n.*  (#[0-9]+)  \\{\\}$/\\1\\3\\2/}}")
# Two players under one identity (the local player's line standing twice), a line of the movement
# queue standing twice and a mobile queued twice in one entry: each loaded as another game.
set(spieler_doppelt_ausdruck "0,/^LokalerSpieler \\(/{/^LokalerSpieler \\(/p}")
set(queue_eintrag "^MobilQueueEintrag\\( [0-9]+ : \\{#")
set(queue_zeile_doppelt_ausdruck "0,/${queue_eintrag}/{/${queue_eintrag}/p}")
set(queue_mobil_doppelt_ausdruck "0,/${queue_eintrag}/{/${queue_eintrag}/s/\\{#([0-9]+)  /{#\\1  #\\1  /}")
set(faelle mapgroesse urlauberliste kante_doppelt knoten_doppelt kante_kennung warteschleife_vertauscht
    kante_zeile_fehlt flugschiene wegschiene schienenfeld geld_negativ mittelwert takte schleusenfeld gebaeudefeld
    zugang radius zugangsart besitzer urlauberhotel urlauberzustand mobilkante aufenthaltsort arbeitskante
    querkante_selbst kantenkopf_doppelt kantenklammer wartekante_halb verbindung_halb knoten_fremder_graph
    kante_fremder_knoten schiene_doppelt schiene_wort schiene_zwei_kanten
    spieler_doppelt queue_zeile_doppelt queue_mobil_doppelt)
foreach(fall ${faelle})
  execute_process(COMMAND ${SED} -E "${${fall}_ausdruck}" ${ORDNER}/gut.sav OUTPUT_FILE ${ORDNER}/${fall}.sav
                  RESULT_VARIABLE rueckgabe)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ORDNER}/gut.sav ${ORDNER}/${fall}.sav
                  RESULT_VARIABLE gleich)
  if(NOT rueckgabe EQUAL 0 OR gleich EQUAL 0)
    message(FATAL_ERROR "${fall}: the save was not damaged (${rueckgabe})")
  endif()
endforeach()

foreach(fall ${faelle})
  execute_process(
    COMMAND ${PROGRAMM} --daten ${DATEN} --spielstand ${ORDNER}/${fall}.sav --schritte 10 --invarianten
            --speichern ${ORDNER}/${fall}_danach.sav
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rueckgabe)
  if(NOT rueckgabe EQUAL 2)
    message(FATAL_ERROR "${fall}: spiellaeufer ended with ${rueckgabe}, expected 2:\n${ausgabe}\n${fehler}")
  endif()
  string(FIND "${fehler}" "Spielstand ${ORDNER}/${fall}.sav nicht lesbar: Spielstand " stelle)
  if(stelle EQUAL -1 OR NOT fehler MATCHES "${fall}\\.sav: Block [A-Za-z]+, Zeile [1-9][0-9]*: ")
    message(FATAL_ERROR "${fall}: no message naming the file, the block and the line:\n${fehler}")
  endif()
  if(EXISTS ${ORDNER}/${fall}_danach.sav)
    message(FATAL_ERROR "${fall}: a game was played and saved from the damaged file")
  endif()
endforeach()

execute_process(
  COMMAND ${PROGRAMM} --daten ${DATEN} --spielstand ${ORDNER}/gut.sav --schritte 10 --invarianten --speichern ${ORDNER}/weiter.sav
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE rueckgabe)
if(NOT rueckgabe EQUAL 0 OR NOT EXISTS ${ORDNER}/weiter.sav)
  message(FATAL_ERROR "the undamaged save does not play (${rueckgabe}):\n${ausgabe}\n${fehler}")
endif()
