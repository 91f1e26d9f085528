-- Shared by the load scripts: each wrk thread reads the accounts ("id:key" lines) and walks them
-- from its own offset, so that no account is used faster than every threads x connections requests.
local accounts = {}
local next_index = 1
local stride = tonumber(os.getenv("WRK_THREADS")) or 1

local counter = 0
function setup(thread)
  counter = counter + 1
  thread:set("offset", counter)
end

function load_accounts()
  for line in io.lines(os.getenv("ACCOUNTS_FILE")) do
    local id, key = line:match("^(%d+):(%x+)$")
    if id then accounts[#accounts + 1] = { id = id, key = key } end
  end
  next_index = (tonumber(offset) or 1)
end

function next_account()
  local account = accounts[next_index]
  next_index = next_index + stride
  if next_index > #accounts then next_index = (tonumber(offset) or 1) end
  return account
end

function post(path, body)
  return wrk.format("POST", path, { ["Content-Type"] = "application/x-www-form-urlencoded" }, body)
end

-- With PACE_DELAY_MS set, each connection waits that long between its requests, which paces the run.
local pace = tonumber(os.getenv("PACE_DELAY_MS") or "")
if pace then
  function delay() return pace end
end
