# For the runner's seat scripts: the resort that each seat of a network map builds, a hotel and an
# attraction beside its office's footpath. It is seat 1's turned with the office, a quarter round the
# airport's exit (38,38) for each seat, as tools/mehrspielerkarten.py turns the offices and their
# footpaths' first legs.

# A building of w x w fields at seat 1's anchor (x,y) turned q quarters: its middle (x + w - 1, y)
# turns round the exit, and the anchor is its west corner again. Sets `feld`.
function(drehe x y w q)
  math(EXPR dx "${x} + ${w} - 1 - 38")
  math(EXPR dy "${y} - 38")
  foreach(i RANGE 1 ${q})
    if(NOT q EQUAL 0)
      set(alt ${dx})
      set(dx ${dy})
      math(EXPR dy "0 - ${alt}")
    endif()
  endforeach()
  math(EXPR nx "38 + ${dx} - ${w} + 1")
  math(EXPR ny "38 + ${dy}")
  set(feld "(${nx},${ny})" PARENT_SCOPE)
endfunction()

# Setting -> a hotel of 3 x 3 fields and an attraction that the setting builds outside a national
# park, with the attraction's size and its anchor at seat 1 (beside the path, across from the hotel).
set(hotel_strand Strandhotel)
set(attraktion_strand Minigolf 3 44 18)
set(hotel_safari Safarilodge)
set(attraktion_safari Lagerfeuerplatz 2 45 19)
set(hotel_tiefsee Kuppelhotel)
set(attraktion_tiefsee Tiefseebad 3 44 18)

# The two command lines by which builder #BAUARBEITER builds seat SITZ's resort on map WELT, the hotel
# at step 10 and the attraction at step 1500; PRAEFIX stands before each command ("" for the local
# player, "@N " for seat N's player). Sets `hotel_zeile` and `attraktion_zeile`.
function(sitz_ferienort welt sitz bauarbeiter praefix)
  set(befehl "CSimulationsBefehlBauarbeiterBautHaus ().serialisiereVon(istrstream(\" \"")
  math(EXPR q "${sitz} - 1")
  drehe(50 20 3 ${q})
  set(hotelFeld ${feld})
  list(GET attraktion_${welt} 0 attraktion)
  list(GET attraktion_${welt} 1 w)
  list(GET attraktion_${welt} 2 x)
  list(GET attraktion_${welt} 3 y)
  drehe(${x} ${y} ${w} ${q})
  set(hotel_zeile "10 ${praefix}${befehl}${hotel_${welt}}\" #${bauarbeiter} ${hotelFeld} \"))\n" PARENT_SCOPE)
  set(attraktion_zeile "1500 ${praefix}${befehl}${attraktion}\" #${bauarbeiter} ${feld} \"))\n" PARENT_SCOPE)
endfunction()
