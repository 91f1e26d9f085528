-- A plain GET, paced like the other scripts when PACE_DELAY_MS is set.
local pace = tonumber(os.getenv("PACE_DELAY_MS") or "")
if pace then
  function delay() return pace end
end
