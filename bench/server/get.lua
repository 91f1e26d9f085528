-- A plain GET, paced like the other scripts when PACE_DELAY_MS is set.
dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "pace.lua")
