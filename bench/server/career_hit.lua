dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "accounts.lua")
function init(args) load_accounts() end
function request()
  local a = next_account()
  return post("/UserProfile/RegisterCareerHit", "userId=" .. a.id .. "&banana=" .. a.key .. "&ballType=0&level=4")
end
