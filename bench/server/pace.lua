-- Shared by the load scripts (dofile).
-- With PACE_DELAY_MS set, each connection waits that long between its requests, which paces the run.
-- wrk waits whole milliseconds, so a fraction is met on average: 2.6 waits 3 ms six times in ten.
local pace = tonumber(os.getenv("PACE_DELAY_MS") or "")
if pace then
  local whole = math.floor(pace)
  local fraction = pace - whole
  function delay()
    if math.random() < fraction then return whole + 1 end
    return whole
  end
end
