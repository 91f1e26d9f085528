-- Shared by the load scripts: each wrk thread takes every threads-th account ("id:key" lines) from its
-- own offset, so that no account is used faster than every threads x connections requests, and walks
-- its share in a shuffled order (the same each run), as players come: walking the accounts in the order
-- they were made would have every connection write rows that sit side by side in the same index pages.
local accounts = {}
local next_index = 1
local stride = tonumber(os.getenv("WRK_THREADS")) or 1

local counter = 0
function setup(thread)
  counter = counter + 1
  thread:set("offset", counter)
end

function load_accounts()
  local own = tonumber(offset) or 1
  local index = 0
  for line in io.lines(os.getenv("ACCOUNTS_FILE")) do
    local id, key = line:match("^(%d+):(%x+)$")
    if id then
      index = index + 1
      if (index - own) % stride == 0 then accounts[#accounts + 1] = { id = id, key = key } end
    end
  end
  math.randomseed(own)
  for i = #accounts, 2, -1 do
    local j = math.random(i)
    accounts[i], accounts[j] = accounts[j], accounts[i]
  end
end

function next_account()
  local account = accounts[next_index]
  next_index = next_index % #accounts + 1
  return account
end

function post(path, body)
  return wrk.format("POST", path, { ["Content-Type"] = "application/x-www-form-urlencoded" }, body)
end

dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "pace.lua")
