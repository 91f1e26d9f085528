dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "accounts.lua")
function init(args) load_accounts() end
function request()
  local a = next_account()
  return post("/BattlePitch/GetActiveBattles", "userId=" .. a.id .. "&banana=" .. a.key)
end
