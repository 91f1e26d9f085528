dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "accounts.lua")
function init(args) load_accounts() end
function request()
  local a = next_account()
  return post("/UserAuthentication/TryBananaLogin", "userId=" .. a.id .. "&banana=" .. a.key .. "&api_version=1.22&HOTFIX=FORCEUPDATE")
end
