-- Creates accounts as fast as the server takes them and appends "id:key" lines to ACCOUNTS_FILE.
local counter = 0
function setup(thread)
  counter = counter + 1
  thread:set("offset", counter)
end

local file
local made = 0
function init(args)
  file = io.open(os.getenv("ACCOUNTS_FILE"), "a")
end

function request()
  made = made + 1
  local name = "B" .. offset .. "x" .. made
  return wrk.format("POST", "/UserProfile/CreateAccount", { ["Content-Type"] = "application/x-www-form-urlencoded" },
    "user=" .. name .. "&gameType=0&ballerId=zz1-basic-bb&age=0")
end

function response(status, headers, body)
  if status == 200 then
    file:write(body .. "\n")
    file:flush()
  end
end
